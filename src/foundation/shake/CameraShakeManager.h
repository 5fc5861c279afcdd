#pragma once

#include "foundation/shake/WHCameraShake.h"

namespace game {

/// Starts a group of shakes together, and again each time they have all come to rest.
class CameraShakeManager : public Component {
public:
    void AddCameraShake(Ref<WHCameraShake> shake) { m_shakes.push_back(shake); }

    /// Starts the group `count` times, and at least once.
    void doShake(int count);
    void doShake();
    bool isAllDone() const;

    void FrameStep() override;

private:
    std::vector<Ref<WHCameraShake>> m_shakes;
    int m_count = 0;
    int m_idx = 0; ///< The starts made so far.

    AUTHORED_FIELDS(CameraShakeManager, Component, m_shakes)
};

} // namespace game
