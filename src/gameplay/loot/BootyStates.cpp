/*
 * Runs a piece from lying still to delivery as a state machine: Idle, Wait, Carry, Throw, Death. A
 * claimed slot moves it to Wait, enough arrived force to Carry, nearness to the car to Throw, and
 * the end of the flight to Death, which hands the piece in. Losing all carriers sends Wait and
 * Carry back to Idle. The states share BootyStateData and reach the piece and its model through
 * it.
 */
#include "gameplay/loot/BootyStates.h"

#include "engine/navigation/NavMeshAgent.h"
#include "foundation/resources/ObjectManager.h"
#include "gameplay/boss/BossObj.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyStruct.h"
#include "gameplay/robber/PeopleObj.h"
#include "ui/hud/UIBootyController.h"

namespace game {

namespace {

struct BootyState : State<BootyStateData> {
    using State::State;

    // m_stateData.m_bootyStruct has to be set before the machine starts; BootyStruct::Init does
    // so.
    BootyStruct& Booty() const { return *m_stateData.m_bootyStruct; }
    BootyObj& Model() const { return *Booty().m_bootyObj; }
};

struct BootyState_Idle final : BootyState {
    using BootyState::BootyState;

    void EnterStateInherit() override {
        if (Booty().m_agent)
            Booty().m_agent->SetEnabled(false);
        // Carrying raises the model to the carriers' hands, so a dropped piece needs it put back
        // at its own place.
        Model().GetTransform().SetLocalPosition(Model().m_initPosition);
        Booty().ShowRigidbody();
        Booty().m_movingForce = 0;
        Hub().m_uiBootyController->ShowBooty(Booty());
        Booty().ToIdle();
    }
};

using BootyState_Wait = BootyState;

/// A team moves at the robbers' speed when its force just matches the weight. Surplus force slows it down.
float CarrySpeed(const std::vector<CarryForce>& carriers, float weight) {
    float speed = BossStateData::GetTransportSpeed();
    float force = 0;
    for (const CarryForce& carrier : carriers) {
        force += carrier.m_movingForce;
        // With several robbers the last in slot order sets the speed; the boss's speed holds only
        // when there is no robber.
        if (carrier.m_people)
            speed = carrier.m_people->m_peopleStateData.m_peopleData->GetTransportSpeed();
    }
    // At speed 3 and weight 10, two carriers of force 6 each give 3 * 10 / 12 = 2.5; a lone
    // carrier keeps his speed whatever his surplus.
    return carriers.size() == 1 ? speed : speed * weight / force;
}

/// A boss holds the centre, so he is the last of the carriers.
float CarryHeight(const std::vector<CarryForce>& carriers, const Transform& booty) {
    const auto postHeight = [](const CarryForce& carrier) { return carrier.GetCarryPostTf()->LocalPosition().y; };
    // back() needs at least one carrier, which UpdateInherit checks first. Robbers share the mean
    // height: posts at 1.0 and 1.4 give 1.2.
    if (carriers.back().m_boss)
        return postHeight(carriers.back()) / booty.LocalScale().y;
    float sum = 0;
    for (const CarryForce& carrier : carriers)
        sum += postHeight(carrier);
    return sum / static_cast<float>(carriers.size());
}

struct BootyState_Carry final : BootyState {
    using BootyState::BootyState;

    void EnterStateInherit() override {
        Booty().OnCarryUp();
        ObjectManager::Instance().CreateFx(static_cast<int>(Booty().m_afterCarryFx),
                                           Hub().m_sceneController->m_fxParent, Booty().GetTransform().Position());
    }

    void UpdateInherit() override {
        SteerToCar(*Booty().m_agent);
        const std::vector<CarryForce> carriers = Booty().Node().GetAllPeopleDatas();
        if (carriers.empty())
            return;
        m_stateData.m_carry_moveSpeed = CarrySpeed(carriers, Booty().Weight());
        Booty().SetAgentSpeed(m_stateData.m_carry_moveSpeed);
        RideAt(Model().GetTransform(), CarryHeight(carriers, Booty().GetTransform()));
    }
};

struct BootyState_Throw final : BootyState {
    using BootyState::BootyState;

    void EnterStateInherit() override {
        // Turns the agent off first, so that it does not steer the piece during the flight.
        m_stateData.BeginThrow();
        m_flight.Begin(Model());
    }

    void UpdateInherit() override {
        m_stateData.m_isThrowBootyFinish = m_flight.Step(Model());
        if (m_stateData.m_isThrowBootyFinish)
            PlayLoadingFx(Booty().m_bootyId == kDiamondBooty);
    }

    ThrowFlight m_flight;
};

struct BootyState_Death final : BootyState {
    using BootyState::BootyState;

    void EnterStateInherit() override {
        // Handed in before the component is destroyed, because the payout still reads the piece's
        // reward and id.
        Hub().RecycleBooty(Model());
        Destroy(m_stateData.m_bootyStruct);
    }
};

bool HasCarriers(const BootyStateData& data) {
    return data.m_bootyStruct->Node().HasPeople();
}

bool IsAbandoned(const BootyStateData& data) {
    return !HasCarriers(data);
}

using BootyCondition_IdleToWait = When<BootyStateData, HasCarriers>;
using BootyCondition_WaitToIdle = When<BootyStateData, IsAbandoned>;
using BootyCondition_WaitToMove = When<BootyStateData, &BootyStateData::CanMove>;
using BootyCondition_CarryToThrow = When<BootyStateData, &BootyStateData::IsAtCar>;
using BootyCondition_CarryToIdle = When<BootyStateData, IsAbandoned>;
using BootyCondition_ThrowToDeath = When<BootyStateData, &BootyStateData::m_isThrowBootyFinish>;

} // namespace

void StartBootyStates(StateMgrBase& machine) {
    auto& idle = machine.Add<BootyState_Idle>();
    auto& wait = machine.Add<BootyState_Wait>();
    auto& carry = machine.Add<BootyState_Carry>();
    auto& thrown = machine.Add<BootyState_Throw>();
    auto& death = machine.Add<BootyState_Death>();

    idle.To<BootyCondition_IdleToWait>(wait);
    wait.To<BootyCondition_WaitToIdle>(idle).To<BootyCondition_WaitToMove>(carry);
    carry.To<BootyCondition_CarryToThrow>(thrown).To<BootyCondition_CarryToIdle>(idle);
    // Once thrown, a piece has no way back to Idle, even if its carriers leave.
    thrown.To<BootyCondition_ThrowToDeath>(death);
    machine.StartState(idle);
}

} // namespace game
