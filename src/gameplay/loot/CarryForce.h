#pragma once

#include "foundation/Engine.h"

namespace game {

class BossObj;
class PeopleObj;

/// One carrier as a piece of loot sees it: a robber or a boss.
struct CarryForce {
    float m_movingForce = 0;
    Ref<PeopleObj> m_people;
    Ref<BossObj> m_boss;
    Ref<GameObject> m_obj;

    /// The point on the carrier at whose height the load rides.
    Ref<Transform> GetCarryPostTf() const;

    bool operator==(const CarryForce& other) const { return m_obj == other.m_obj; }
};

} // namespace game
