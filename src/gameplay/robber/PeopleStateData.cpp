/*
 * Lets a robber claim a place on a piece of loot and give it up again. FindBooty searches, joins
 * and records the place. The two lying searches call it with radii of their own, 1.5 and 5 by
 * default, and only the first affects the perfect series. While the place is held, GetNavPosition
 * derives the walking target from it.
 */
#include "gameplay/robber/PeopleStateData.h"

#include "engine/navigation/NavMeshAgent.h"
#include "foundation/logging/Debugger.h"
#include "gameplay/Placement.h"
#include "gameplay/bigloot/BigBooty.h"
#include "gameplay/level/GameController.h"
#include "gameplay/robber/CarryPrefectController.h"
#include "gameplay/robber/PeopleObj.h"
#include "gameplay/robber/PeopleTools.h"

namespace game {

bool PeopleStateData::FindBooty(float radius) {
    // ClearCarryBooty leaves this flag set, so a robber that has given up its place does not join
    // another piece.
    if (m_hasCarryBooty)
        return false;
    const FindBootyResult found =
        PeopleTools::PeopleFindBooty(m_carryForceData, m_obj->GetTransform().Position(), radius);
    // A big piece takes precedence. If neither was found, JoinBooty gets null and returns a
    // default result.
    const JoinBootyStructResult join = found.m_bigBooty ? JoinBooty(m_carryForceData, found.m_bigBooty)
                                                        : JoinBooty(m_carryForceData, found.m_bootyStruct);
    if (!join.m_joinResult)
        return false;
    m_hasCarryBooty = true;
    m_bootyStruct = join.m_bootyStruct;
    m_bootyHandlingLocation = join.m_carryLocation;
    return true;
}

void PeopleStateData::LieStartFindBooty() {
    // One miss sets the series back to 0, so only landings in an unbroken row add up.
    if (FindBooty(m_obj->m_lieStartFindRadius))
        Hub().m_carryPrefectController->AddPrefectCount();
    else
        Hub().m_carryPrefectController->ClearPrefectCount();
}

void PeopleStateData::LieFinishFindBooty() {
    FindBooty(m_obj->m_lieEndFindRadius);
}

JoinBootyStructResult PeopleStateData::JoinBooty(const CarryForce& people, Ref<BootyStruct> bootyStruct) {
    return bootyStruct ? bootyStruct->PeopleJoinToCarry(people) : JoinBootyStructResult{};
}

JoinBootyStructResult PeopleStateData::JoinBooty(const CarryForce& people, Ref<BigBooty> bigBooty) {
    return bigBooty ? bigBooty->PeopleJoinToBooty(people) : JoinBootyStructResult{};
}

void PeopleStateData::ClearCarryBooty() {
    // The place is handed back while both references are still set; they are cleared just below.
    if (IsCarrying())
        m_bootyStruct->RemovePeople(m_bootyHandlingLocation);
    m_bootyStruct = {};
    m_bootyHandlingLocation = {};
}

void PeopleStateData::SetSpeed(float speed) {
    NavMeshAgent& agent = *m_obj->m_agent;
    // Skips the log line and the call when nothing changes.
    if (agent.Speed() == speed)
        return;
    Debugger::Log("切换导航速度:{0}->{1}", agent.Speed(), speed);
    agent.SetSpeed(speed);
}

// Needs a claimed place, which is dereferenced here. A slot at (3, 1.2, 4) and a robber at height
// 0 give (3, 0, 4).
Vec3 PeopleStateData::GetNavPosition() const {
    return AtHeight(m_bootyHandlingLocation->GetTransform().Position(), m_obj->GetTransform().Position().y);
}

Ref<Transform> PeopleStateData::GetCarryPostTf() const {
    return m_obj->m_peopleNode->At(m_carryPost);
}

} // namespace game
