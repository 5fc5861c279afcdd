/*
 * Runs the launcher's firing cycle as a state machine over FireStateData. SetClickFloor leaves a
 * touch in that data, Wait leads it to Fire, Fire shoots through the launcher and starts the
 * cooling, and Cooling counts down until Wait can be entered again. A launcher that cannot fire is
 * parked in CantFire. The launcher must keep m_canFire current, since nothing here works it out
 * again.
 */
#include "gameplay/launcher/FireStates.h"

#include "gameplay/car/CarController.h"
#include "gameplay/launcher/FireController.h"
#include "gameplay/level/GameController.h"

namespace game {

namespace {

using Data = FireStateData;
using FireStateBase = State<Data>;

using FireState_Init = FireStateBase;
using FireState_WaitFire = FireStateBase;

struct FireState_Fire final : FireStateBase {
    using State::State;

    void EnterStateInherit() override {
        // Uses up the touch. Left set, it would lead from Wait to Fire again once the cooling is
        // over.
        m_stateData.m_clickFloor = false;
        Hub().m_fireController->Fire(m_stateData.m_clickPosition);
        m_stateData.m_fireInteval = m_stateData.m_fireIntevalMax;
    }
};

// Also serves as CantFire, so the cooling left over from a shot runs on while the launcher is
// held.
struct FireState_FireCooling final : FireStateBase {
    using State::State;

    void UpdateInherit() override {
        // Stops at exactly 0, which IsCool accepts and which keeps GetFireCoolingProgress from
        // going negative.
        m_stateData.m_fireInteval = std::max(0.f, m_stateData.m_fireInteval - Time::kFixedDelta);
    }
};

using FireState_CantFire = FireState_FireCooling;

bool IsCool(const Data& data) {
    return data.m_fireInteval <= 0;
}

bool IsHot(const Data& data) {
    return !IsCool(data);
}

// The crew's part is the answer stored at its last change, while the car's flag is read afresh at
// each check.
bool MustHoldFire(const Data& data) {
    return !data.m_canFire || Hub().m_carController->m_enterRecyclePeopleState;
}

using FireCondition_InitToWaitFire = Always<Data>;
using FireCondition_CantFireToWaitFire = When<Data, &Data::m_canFire>;
using FireCondition_WaitFireToFire = When<Data, &Data::m_clickFloor>;
using FireCondition_WaitFireToCantFire = When<Data, MustHoldFire>;
using FireCondition_WaitFireToFireCooling = When<Data, IsHot>;
using FireCondition_FireToFireCooling = Always<Data>;
using FireCondition_FireCoolingToWaitFire = When<Data, IsCool>;

// The same cycle for a fever that the player aims. Fever mode fires by itself, so the machine leaves these out.
using FireState_FeverWait = FireState_WaitFire;
using FireState_FeverFire = FireState_Fire;
using FireState_FeverCooling = FireState_FireCooling;
using FireCondition_WaitToFeverWait = WhenIs<&Data::m_feverState, true>;
using FireCondition_FeverWaitToNormal = WhenIs<&Data::m_feverState, false>;
using FireCondition_FeverWaitToFire = FireCondition_WaitFireToFire;
using FireCondition_FeverFireToCooling = FireCondition_FireToFireCooling;
using FireCondition_FeverCoolingToFeverWait = FireCondition_FireCoolingToWaitFire;

} // namespace

void FireStateData::SetClickFloor(Vec3 point) {
    m_clickFloor = IsCool(*this) && m_canFire;
    // A dropped touch leaves the old position in place. Fire is entered only with the flag set, so
    // it does not read that position.
    if (m_clickFloor)
        m_clickPosition = point;
}

void StartFireStates(StateMgrBase& machine) {
    auto& init = machine.Add<FireState_Init>();
    auto& cantFire = machine.Add<FireState_CantFire>();
    auto& wait = machine.Add<FireState_WaitFire>();
    auto& fire = machine.Add<FireState_Fire>();
    auto& cooling = machine.Add<FireState_FireCooling>();

    init.To<FireCondition_InitToWaitFire>(wait);
    cantFire.To<FireCondition_CantFireToWaitFire>(wait);
    wait.To<FireCondition_WaitFireToFire>(fire)
        .To<FireCondition_WaitFireToCantFire>(cantFire)
        .To<FireCondition_WaitFireToFireCooling>(cooling);
    fire.To<FireCondition_FireToFireCooling>(cooling);
    cooling.To<FireCondition_FireCoolingToWaitFire>(wait);
    machine.StartState(init);
}

} // namespace game
