/*
 * Holds what a boss knows about his seat and his load, and works out where he should stand and
 * look. The load fields are filled by FindBooty after a successful join and emptied by
 * ClearCarryBooty; the position methods and the conditions of his states read them in between.
 */
#include "gameplay/boss/BossStateData.h"

#include "engine/navigation/NavMeshAgent.h"
#include "gameplay/Placement.h"
#include "gameplay/Tuning.h"
#include "gameplay/bigloot/BigBooty.h"
#include "gameplay/boss/BossObj.h"
#include "gameplay/robber/PeopleTools.h"

namespace game {

float BossStateData::GetTransportSpeed() {
    return Tuning(ETuning::BossCarrySpeed);
}

Ref<Transform> BossStateData::GetCarryPostTf() const {
    return m_obj->m_peopleNode->m_top;
}

Vec3 BossStateData::GetCloseCarPosition() const {
    return m_startTf ? OnGround(m_startTf->Position()) : Vec3();
}

Vec3 BossStateData::GetCloseBootyPosition() const {
    // A piece has its own slot for him, which goes before the carry spot of a big loot.
    if (m_bootyHandlingLocation)
        return OnGround(m_bootyHandlingLocation->GetTransform().Position());
    return m_bigBooty ? OnGround(m_bigBooty->CarrySpot().GetTransform().Position()) : Vec3();
}

Vec3 BossStateData::GetCarryPosition() const {
    if (!HasCarryingBooty())
        return {};
    // The top of his head goes under the place where he holds the load.
    return OnGround(GetCloseBootyPosition() + m_obj->GetTransform().Position() - GetCarryPostTf()->Position());
}

// The point lies 0.1 beyond the next corner of the load's path, seen from him: standing at x = 0
// with the corner at x = 2, he looks at x = 2.1. It is taken at his own height so that he does not
// tilt.
Vec3 BossStateData::GetLookAtPosition() const {
    constexpr float kLookAhead = 0.1f;
    const Vec3 boss = m_obj->GetTransform().Position();
    if (!HasCarryingBooty())
        return kUp * boss.y;
    const Vec3 corner = (m_bigBooty ? m_bigBooty->m_agent : m_bootyStruct->m_agent)->SteeringTarget();
    return AtHeight(corner + Normalized(corner - boss) * kLookAhead, boss.y);
}

bool BossStateData::CanThrow() const {
    if (m_bootyStruct)
        return m_bootyStruct->m_stateData.m_isThrowBooty;
    return m_bigBooty && m_bigBooty->m_stateData.m_isThrowBooty;
}

void BossStateData::FindBooty(float radius) {
    const FindBootyResult found =
        PeopleTools::BossFindBooty(m_carryForceData, m_obj->GetTransform().Position(), radius);
    // A field is set only when the load has accepted him, so a refused join leaves him
    // empty-handed and the search goes on.
    if (JoinToCarry(m_carryForceData, found.m_bigBooty).m_joinResult)
        m_bigBooty = found.m_bigBooty;
    if (const JoinBootyStructResult join = JoinToCarry(m_carryForceData, found.m_bootyStruct); join.m_joinResult) {
        m_bootyStruct = join.m_bootyStruct;
        m_bootyHandlingLocation = join.m_carryLocation;
    }
}

JoinBigBootyResult BossStateData::JoinToCarry(const CarryForce& boss, Ref<BigBooty> bigBooty) {
    return bigBooty ? bigBooty->BossJoinToBooty(boss) : JoinBigBootyResult{};
}

JoinBootyStructResult BossStateData::JoinToCarry(const CarryForce& boss, Ref<BootyStruct> bootyStruct) {
    return bootyStruct ? bootyStruct->BossJoinToBooty(boss) : JoinBootyStructResult{};
}

// The load is told before the references go, since they say which load and which slot to release.
// With no load this changes nothing.
void BossStateData::ClearCarryBooty() {
    if (m_bootyStruct)
        m_bootyStruct->RemovePeople(m_bootyHandlingLocation);
    else if (m_bigBooty)
        m_bigBooty->RemovePeople();
    m_bootyStruct = {};
    m_bootyHandlingLocation = {};
    m_bigBooty = {};
}

void BossStateData::SetSpeed(float speed) {
    m_obj->m_agent->SetSpeed(speed);
}

void BossStateData::SetDestination(Vec3 navPosition) {
    m_obj->m_agent->SetDestination(navPosition);
}

} // namespace game
