#pragma once

#include "foundation/Engine.h"
#include "framework/IInitSelf.h"

namespace game {

class PoliceObj;

/// Readies the level's officers and sends them on their beats when play begins.
class PoliceController final : public Component, public IInitSelf {
public:
    void InitSelf() override;
    void StartGame();
    /// Draws a beat on the ground.
    void MarkPath(const std::vector<Vec3>& points) const;

    Ref<Transform> m_policeParent;
    std::vector<Ref<PoliceObj>> m_policeObjs;
    Ref<GameObject> m_policeRoadPoint; ///< Marks each end of a beat.
    Ref<GameObject> m_policeRoadLine;  ///< One unit long, stretched along each leg.

    AUTHORED_FIELDS(PoliceController, Component, m_policeParent, m_policeRoadPoint, m_policeRoadLine)
};

} // namespace game
