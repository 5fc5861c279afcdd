/*
 * Runs a big loot from standing idle to its end in the car: Idle, Wait for the boss who has
 * joined, Carry, Throw, Death. The boss has a machine of his own, and the two meet through shared
 * data: his join and arrival move this one on, while he reads the throw flag from this state data
 * to start his own gesture.
 */
#include "gameplay/bigloot/BigBootyStates.h"

#include "engine/navigation/NavMeshAgent.h"
#include "gameplay/bigloot/BigBooty.h"
#include "gameplay/boss/BossObj.h"
#include "gameplay/level/GameController.h"

namespace game {

namespace {

struct BigBootyState : State<BigBootyStateData> {
    using State::State;

    BigBooty& Booty() const { return *m_stateData.m_bootyStruct; }
};

struct BigBootyState_Idle final : BigBootyState {
    using BigBootyState::BigBootyState;

    // The agent stays off through Wait as well and is switched on in Carry, so the loot does not
    // drive off before the boss has arrived.
    void EnterStateInherit() override { Booty().m_agent->SetEnabled(false); }
};

using BigBootyState_Wait = BigBootyState;

struct BigBootyState_Carry final : BigBootyState {
    using BigBootyState::BigBootyState;

    void EnterStateInherit() override {
        Booty().OnCarryUp();
        m_stateData.m_beCarryMove = true;
        Booty().m_agent->SetEnabled(true);
    }

    // The loot's agent does the driving, and the boss is placed under it in his own state. The
    // hold is tested each step because Carry has no way back to Idle: if the boss lets go here,
    // the loot goes on without a head height to ride at.
    void UpdateInherit() override {
        SteerToCar(*Booty().m_agent);
        m_stateData.m_carry_moveSpeed = BossStateData::GetTransportSpeed();
        Booty().SetAgentSpeed(m_stateData.m_carry_moveSpeed);
        // Eased up to the boss's head rather than put there, so that the slide does not jump in one step.
        if (const std::optional<CarryForce>& boss = Booty().Hold().m_carryForceBoss)
            RideAt(Booty().m_bootyObj->GetTransform(), boss->GetCarryPostTf()->LocalPosition().y);
    }
};

struct BigBootyState_Throw final : BigBootyState {
    using BigBootyState::BigBootyState;

    void EnterStateInherit() override {
        m_stateData.BeginThrow();
        m_flight.Begin(*Booty().m_bootyObj);
    }

    void UpdateInherit() override {
        m_stateData.m_isThrowBootyFinish = m_flight.Step(*Booty().m_bootyObj);
        // Played in the step in which the flight ends, while the parts that GetReward reads are
        // still there; Death then recycles and destroys the loot.
        if (m_stateData.m_isThrowBootyFinish)
            Booty().PlayRecycleRewardFx();
    }

    ThrowFlight m_flight;
};

struct BigBootyState_Death final : BigBootyState {
    using BigBootyState::BigBootyState;

    void EnterStateInherit() override {
        Hub().RecycleBooty(Booty());
        Destroy(Booty().Owner());
    }
};

// True from the moment the boss joins, which is before he has walked up to the loot.
bool IsHeld(const BigBootyStateData& data) {
    return data.m_bootyStruct->HasBoss();
}

bool IsLetGo(const BigBootyStateData& data) {
    return !IsHeld(data);
}

using BigBootyCondition_IdleToWait = When<BigBootyStateData, IsHeld>;
using BigBootyCondition_WaitToIdle = When<BigBootyStateData, IsLetGo>;
using BigBootyCondition_WaitToMove = When<BigBootyStateData, &BigBootyStateData::CanMove>;
using BigBootyCondition_CarryToThrow = When<BigBootyStateData, &BigBootyStateData::IsAtCar>;
using BigBootyCondition_ThrowToDeath = When<BigBootyStateData, &BigBootyStateData::m_isThrowBootyFinish>;

} // namespace

void StartBigBootyStates(StateMgrBase& machine) {
    auto& idle = machine.Add<BigBootyState_Idle>();
    auto& wait = machine.Add<BigBootyState_Wait>();
    auto& carry = machine.Add<BigBootyState_Carry>();
    auto& thrown = machine.Add<BigBootyState_Throw>();
    auto& death = machine.Add<BigBootyState_Death>();

    idle.To<BigBootyCondition_IdleToWait>(wait);
    // Letting go clears the holder and the waiting mark together, so these two conditions do not
    // compete.
    wait.To<BigBootyCondition_WaitToIdle>(idle).To<BigBootyCondition_WaitToMove>(carry);
    carry.To<BigBootyCondition_CarryToThrow>(thrown);
    thrown.To<BigBootyCondition_ThrowToDeath>(death);
    machine.StartState(idle);
}

} // namespace game
