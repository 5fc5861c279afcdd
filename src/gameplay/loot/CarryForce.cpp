/*
 * Finds the point at which a load rides, asking the robber before the boss; with neither set the
 * result is empty.
 */
#include "gameplay/loot/CarryForce.h"

#include "gameplay/boss/BossObj.h"
#include "gameplay/robber/PeopleObj.h"

namespace game {

Ref<Transform> CarryForce::GetCarryPostTf() const {
    if (m_people)
        return m_people->m_peopleStateData.GetCarryPostTf();
    return m_boss ? m_boss->m_bossStateData.GetCarryPostTf() : Ref<Transform>();
}

} // namespace game
