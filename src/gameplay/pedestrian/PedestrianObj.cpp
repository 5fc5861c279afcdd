/*
 * Ties a pedestrian to the box they carry: InitSelf prepares path, animation and states, StartGame
 * asks for the authored movement, and the box's first lift asks for fright. Requests only set the
 * wanted state; the machine acts on them in FixedStep.
 */
#include "gameplay/pedestrian/PedestrianObj.h"

#include "foundation/logging/Debugger.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/loot/BootyStruct.h"

namespace game {

void PedestrianMovePointParent::Init(Ref<Transform> movePointParent) {
    if (!Read(movePointParent))
        Debugger::LogError("行人移动的路径点父物体为空，获取路径点失败");
}

void PedestrianObj::InitSelf() {
    m_movePoint.Init(m_movePointParent);
    m_anim.Init(m_animTrigger);
    Hub().m_bootyController->CheckBooty(m_carryBox);
    if (m_carryBox->m_alreadyCarry) {
        // Returning here leaves m_init false, so FixedStep never updates a machine that was not
        // started.
        Owner().SetActive(false);
        return;
    }
    m_carryBox->m_onCarryUp.Add(this, &PedestrianObj::BeScare);
    // Must precede the start of the machine, because the states reach their pedestrian through
    // this reference.
    m_stateData.m_pedestrianObj = this;
    StartPedestrianStates(m_stateMgr);
    m_init = true;
}

void PedestrianObj::StartGame() {
    if (m_carryBox->m_alreadyCarry)
        return;
    switch (m_moveType) {
    case EPedestrianMoveType::Idle: m_stateData.ChangeState(EPedestrianStateType::Idle); break;
    case EPedestrianMoveType::PingPong: m_stateData.ChangeState(EPedestrianStateType::Move_Pingpong); break;
    case EPedestrianMoveType::Once: m_stateData.ChangeState(EPedestrianStateType::Move_Once); break;
    }
}

void PedestrianObj::BeScare(BootyStruct&) {
    m_stateData.ChangeState(EPedestrianStateType::Scare);
}

} // namespace game
