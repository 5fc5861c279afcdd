/*
 * Builds a boss for a seat, gives him the model of the boss in use and turns him as he walks. His
 * behaviour is in the state machine, which works on m_bossStateData; that data must therefore be
 * filled in before the machine starts. Without boss data m_init stays false and Tick does nothing.
 */
#include "gameplay/boss/BossObj.h"

#include "data/Lookups.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/logging/Debugger.h"
#include "foundation/resources/ObjectManager.h"
#include "framework/animation/Animator_Trigger_People.h"
#include "framework/helpers/VE3Zuduze.h"
#include "gameplay/Placement.h"
#include "gameplay/boss/BossStates.h"
#include "player/GameSaver.h"

namespace game {

void BossObj::Init(Ref<Transform> startTf) {
    const BOSS_DATA* data = GameSaver::Instance().Recoder.m_playerUseBoss.m_BOSS_DATA;
    if (!data)
        return;
    m_bossStateData.m_obj = this;
    m_bossStateData.m_startTf = startTf;
    m_bossStateData.m_carryForceData = {.m_movingForce = kForce, .m_boss = this, .m_obj = Owner()};
    CreateModel(*data);
    // Needs m_startTf from above; without a seat the position would be the origin.
    GetTransform().SetPosition(m_bossStateData.GetCloseCarPosition());
    StartBossStates(m_stateMgr);
    m_init = true;
}

// If the model can't be loaded the error is logged and Init carries on: the boss still walks,
// without animations and with the authored m_peopleNode.
void BossObj::CreateModel(const BOSS_DATA& data) {
    VE3Zuduze::DestroyChildren(m_bossParent);
    const CONSTANT_ASSETBUNDLE_DATA* asset = DICT_CONSTANT_ASSETBUNDLE::Para().Find(data.ASSETBUNDLE);
    m_bossObj = asset ? ObjectManager::Instance().InstantiateObject(asset->ASSETBUNDLE, true) : nullptr;
    if (!m_bossObj) {
        Debugger::LogError("初始化boss失败,{0}", data.ASSETBUNDLE);
        return;
    }
    PlaceUnder(*m_bossObj, m_bossParent);
    m_animatorTrigger = m_bossObj->GetComponentInChildren<Animator_Trigger_People>();
    if (const Ref<PeopleNode> own = m_bossObj->GetComponentInChildren<PeopleNode>())
        m_peopleNode = own;
}

void BossObj::UpdateRotation_FollowCar() {
    // At his seat the path gives no direction, and this much of the car's keeps him looking ahead.
    constexpr float kLookAhead = 0.1f;
    // A stopped agent has no corner to look at, so he keeps his last direction.
    if (!m_agent->IsStopped())
        Face(GetTransform(), m_agent->SteeringTarget() + m_bossStateData.m_startTf->Forward() * kLookAhead);
}

void BossObj::UpdateRotation_FollowBooty() {
    FaceSteering(*m_agent);
}

void BossObj::PlayAnim(EPeopleAnimType animType) {
    if (m_animatorTrigger)
        m_animatorTrigger->PlayAnim(animType);
}

} // namespace game
