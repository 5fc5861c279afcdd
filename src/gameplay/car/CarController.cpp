/*
 * Creates the car, fills its state data and tells the machine whether loot blocks the lane.
 * InitSelf depends on its order: the car must exist before the state data refers to it, and the
 * data must refer to it before StartCarStates enters Init, which moves the car. After that Tick
 * advances the machine, and the other calls go to the car or refresh the speeds.
 */
#include "gameplay/car/CarController.h"

#include "gameplay/boss/BossController.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/car/CarStates.h"
#include "gameplay/car/RoadPoint.h"
#include "gameplay/launcher/FireController.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyStruct.h"
#include "player/GameSaver.h"

namespace game {

namespace {

/// Fever robbers can lift more than the crew, and the police can make them drop it in the lane. Without a boss nobody
/// would ever shift it again.
bool IsWorthWaitingFor(const BootyStruct& booty) {
    // Without a boss, a piece of weight 8 does not hold up a crew that can lift 5; with a boss it
    // does, as long as it is in place.
    return booty.IsInPlace() &&
           (Hub().m_bossController->HasBoss() || booty.Weight() <= Hub().m_fireController->LiftingForce());
}

} // namespace

void CarController::InitSelf() {
    CreateCar();
    m_stateData.m_carController = this;
    m_stateData.m_carObj = m_carObj;
    m_stateData.m_outOfScreenMoveSpeed = Hub().m_levelData->m_DATA->CAR_OUT_OF_SCREEN_SPEED;
    SetDebugData();
    StartCarStates(m_stateMgr);
    PreparingData();
}

void CarController::CreateCar() {
    const Ref<GameObject> car = InstantiateFx(EFxType::CarObjRoot);
    m_carObj = car ? car->GetComponent<CarObj>() : Ref<CarObj>();
    if (!m_carObj)
        throw ContentError("a level needs a car");
    car->GetTransform().SetParent(m_carObjParent);
    m_carObj->m_carController = this;
}

void CarController::PreparingData() {
    m_carObj->InitModel();
}

void CarController::SetDebugData() {
    const ObjDebugData& debug = GameSaver::Instance().Recoder.m_debugData;
    const LEVEL_DATA& level = *Hub().m_levelData->m_DATA;
    const bool tuned = debug.m_openDebugCarSpeed;
    m_stateData.m_fullPeopleMoveSpeed = tuned ? debug.m_carSpeed_fullPeople : level.CAR_FULL_SPEED;
    m_stateData.m_noFullPeopleMoveSpeed = tuned ? debug.m_carSpeed_noFullPeople : level.CAR_NO_FULL_SPEED;
}

bool CarController::IsTriggerObstracle() {
    // The test also prunes the list, so a piece dropped as too heavy is not looked at again when
    // the crew grows stronger, unless the front bar adds it anew.
    std::erase_if(m_stateData.m_roadBlock,
                  [](const Ref<BootyStruct>& booty) { return !booty || !IsWorthWaitingFor(*booty); });
    return !m_stateData.m_roadBlock.empty();
}

void CarController::StartFever() {
    m_carObj->StartFever();
}

void CarController::EndFever() {
    m_carObj->EndFever();
}

} // namespace game
