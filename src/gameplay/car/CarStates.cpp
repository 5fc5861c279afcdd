/*
 * Decides when the car drives, waits for loot to be cleared, collects the crew and leaves. The
 * states act mostly through CarStateData, and the conditions poll the crew, the obstacle list and
 * the game phase, so the links are made in one place, StartCarStates. Control goes from Init
 * through Start to the two driving states and the stop, which alternate while the route lasts. The
 * phases RecyclePeople and CameraEndAnim then lead to recycling and the drive off the screen,
 * after which End does nothing.
 */
#include "gameplay/car/CarStates.h"

#include "foundation/logging/Debugger.h"
#include "gameplay/boss/BossController.h"
#include "gameplay/car/CarController.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/car/RoadPoint.h"
#include "gameplay/fever/FeverController.h"
#include "gameplay/launcher/FireController.h"
#include "gameplay/level/GameController.h"

namespace game {

namespace {

using Data = CarStateData;
using CarStateBase = State<Data>;

bool IsCrewAboard(const Data&) {
    return Hub().m_fireController->PeopleIsFull();
}

struct CarState_Init final : CarStateBase {
    using State::State;

    void EnterStateInherit() override {
        const Ref<RoadPoint> start = Hub().m_sceneController->m_roadPointController->GetStartPoint();
        if (!start)
            throw ContentError("获取车辆起始路径点失败,路径点为空");
        // Comes first because it sets m_currentEndPoint, which LookAt needs below. It throws if
        // the route has fewer than two points.
        m_stateData.StartMove_();
        Transform& car = m_stateData.m_carObj->GetTransform();
        car.SetPosition(start->GetTransform().Position());
        car.LookAt(m_stateData.m_currentEndPoint->GetTransform().Position());
    }
};

// Both driving states are this one type with a different speed field. The field is read on entry,
// so a switch between them sets the speed anew, and so does driving on after a stop.
template <float Data::*Speed>
struct Driving final : CarStateBase {
    using State::State;

    void EnterStateInherit() override { m_stateData.ChangeSpeed(m_stateData.*Speed); }
    void UpdateInherit() override { m_stateData.UpdatePreFrame_Run(); }
};

using CarState_Start = CarStateBase;
using CarState_FullPeople = Driving<&Data::m_fullPeopleMoveSpeed>;
using CarState_NoFullPeople = Driving<&Data::m_noFullPeopleMoveSpeed>;
using CarState_Stop_WithObstracle = CarStateBase;
using CarState_End = CarStateBase;

// Nothing here moves the car, so it stands while the crew comes back. Once the crew is complete
// and the boss is normal it asks for CameraEndAnim, the phase that the link out of this state
// waits for.
struct CarState_RecyclingPeople final : CarStateBase {
    using State::State;

    void EnterStateInherit() override {
        m_stateData.m_recyclingPeople = true;
        m_stateData.m_carController->EnterRecyclePeopleState();
        Hub().m_fireController->EnterRecyclePeopleState();
        Hub().m_feverController->SetFeverState(false);
    }

    void UpdateInherit() override {
        if (IsCrewAboard(m_stateData) && Hub().m_bossController->BossIsNormal())
            Hub().Phase().SetGamePhase(EGamePhaseState::CameraEndAnim);
    }
};

struct CarState_OutOfScreen final : CarStateBase {
    using State::State;

    void EnterStateInherit() override {
        Debugger::Log("车辆进入离开屏幕状态");
        // Clears the finish flag on entry, so that the link to End opens only after this drive has
        // arrived.
        m_stateData.InitOutOfScreenData();
        m_stateData.ChangeSpeed(m_stateData.m_outOfScreenMoveSpeed);
    }

    void UpdateInherit() override { m_stateData.UpdatePreFrame_OutOfScreen(); }
    void ExitStateInherit() override { Debugger::Log("离开屏幕结束"); }
};

bool IsCrewOut(const Data& data) {
    return !IsCrewAboard(data);
}

// Asking this also prunes the obstacle list, so a piece lifted away stops blocking the car the
// next time a condition is tested.
bool IsBlocked(const Data& data) {
    return data.m_carController->IsTriggerObstracle();
}

// This and IsClearAndCrewOut exclude each other: with no obstacle left exactly one of them holds,
// and with one left neither does.
bool IsClearAndCrewAboard(const Data& data) {
    return !IsBlocked(data) && IsCrewAboard(data);
}

bool IsClearAndCrewOut(const Data& data) {
    return !IsBlocked(data) && IsCrewOut(data);
}

template <EGamePhaseState Phase>
bool IsAskedFor(const Data&) {
    return Hub().Phase().m_phaseState == Phase;
}

using CarCondition_InitToStart = When<Data, &Data::m_init>;
using CarCondition_StartToFullPeople = When<Data, IsCrewAboard>;
using CarCondition_StartToNoFullPeople = When<Data, IsCrewOut>;
using CarCondition_StartToStopWithObstracle = When<Data, IsBlocked>;
using CarCondition_FullToNoFullPeople = When<Data, IsCrewOut>;
using CarCondition_FullToStopWithObstracle = When<Data, IsBlocked>;
using CarCondition_FullToRecyclingPeople = When<Data, IsAskedFor<EGamePhaseState::RecyclePeople>>;
using CarCondition_NoFullToFullPeople = When<Data, IsCrewAboard>;
using CarCondition_NoFullToStopWithObstracle = When<Data, IsBlocked>;
using CarCondition_NoFullToRecyclingPeople = CarCondition_FullToRecyclingPeople;
using CarCondition_StopWithObstracleToFullPeople = When<Data, IsClearAndCrewAboard>;
using CarCondition_StopWithObstracleToNoFullPeople = When<Data, IsClearAndCrewOut>;
using CarCondition_StopWithObstracleToRecyclingPeople = CarCondition_FullToRecyclingPeople;
using CarCondition_RecyclingPeopleToOutOfScreen = When<Data, IsAskedFor<EGamePhaseState::CameraEndAnim>>;
using CarCondition_OutOfScreenToEnd = When<Data, &Data::m_finishOutOfScreen>;

} // namespace

void StartCarStates(StateMgrBase& machine) {
    auto& init = machine.Add<CarState_Init>();
    auto& start = machine.Add<CarState_Start>();
    auto& full = machine.Add<CarState_FullPeople>();
    auto& noFull = machine.Add<CarState_NoFullPeople>();
    auto& stopped = machine.Add<CarState_Stop_WithObstracle>();
    auto& recycling = machine.Add<CarState_RecyclingPeople>();
    auto& outOfScreen = machine.Add<CarState_OutOfScreen>();
    auto& end = machine.Add<CarState_End>();

    init.To<CarCondition_InitToStart>(start);
    // Start has no speed or update of its own. The crew is either aboard or out, so one of the
    // first two links is open whenever they are tested.
    start.To<CarCondition_StartToFullPeople>(full)
        .To<CarCondition_StartToNoFullPeople>(noFull)
        .To<CarCondition_StartToStopWithObstracle>(stopped);
    full.To<CarCondition_FullToNoFullPeople>(noFull)
        .To<CarCondition_FullToStopWithObstracle>(stopped)
        .To<CarCondition_FullToRecyclingPeople>(recycling);
    noFull.To<CarCondition_NoFullToFullPeople>(full)
        .To<CarCondition_NoFullToStopWithObstracle>(stopped)
        .To<CarCondition_NoFullToRecyclingPeople>(recycling);
    // Recycling is reachable from the stop as well: a piece can block the car around the step that
    // ends the route, and the stop does not run UpdatePreFrame_Run to ask for the phase again.
    stopped.To<CarCondition_StopWithObstracleToFullPeople>(full)
        .To<CarCondition_StopWithObstracleToNoFullPeople>(noFull)
        .To<CarCondition_StopWithObstracleToRecyclingPeople>(recycling);
    recycling.To<CarCondition_RecyclingPeopleToOutOfScreen>(outOfScreen);
    outOfScreen.To<CarCondition_OutOfScreenToEnd>(end);
    machine.StartState(init);
}

} // namespace game
