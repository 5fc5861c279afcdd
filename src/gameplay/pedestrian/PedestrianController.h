#pragma once

#include "foundation/Engine.h"
#include "framework/IInitSelf.h"

namespace game {

class PedestrianObj;

/// Readies the level's pedestrians and sets them moving when play begins.
class PedestrianController final : public Component, public IInitSelf {
public:
    void InitSelf() override;
    void StartGame();
    /// The earlier of two equally near; empty in a level without any.
    Ref<Transform> NearestEscapePoint(Vec3 from) const;

    Ref<Transform> m_pedestrianParent;
    std::vector<Ref<PedestrianObj>> m_pedestrianObjs;
    Ref<Transform> m_pedestrianEscapeParent; ///< Counts as an escape point itself.
    std::vector<Ref<Transform>> m_escapePoints;

    AUTHORED_FIELDS(PedestrianController, Component, m_pedestrianParent, m_pedestrianEscapeParent)
};

} // namespace game
