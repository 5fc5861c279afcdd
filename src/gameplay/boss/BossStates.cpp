/*
 * Drives a boss round his loop: walk to the seat, follow the car and search, walk to the load,
 * carry it, throw it into the car, walk back. The states share one BossStateData, and the load
 * found in FollowCar is what moves him on. If the load is lost on the way to it or while carrying,
 * he returns to the seat. His agent moves him except while carrying and throwing, when it is
 * switched off.
 */
#include "gameplay/boss/BossStates.h"

#include "engine/navigation/NavMeshAgent.h"
#include "framework/animation/Animator_Trigger_People.h"
#include "gameplay/Placement.h"
#include "gameplay/Tuning.h"
#include "gameplay/bigloot/BigBooty.h"
#include "gameplay/boss/BossObj.h"
#include "gameplay/car/CarController.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/level/GameController.h"
#include "player/GameSaver.h"

namespace game {

namespace {

using Data = BossStateData;

bool IsAtSeat(const Data& data) {
    return glm::distance(data.m_obj->GetTransform().Position(), data.GetCloseCarPosition()) <=
           data.m_closeCarStopDistance;
}

struct BossStateBase : State<Data> {
    using State::State;

    BossObj& Boss() const { return *m_stateData.m_obj; }
    NavMeshAgent& Agent() const { return *Boss().m_agent; }

    void SetWalkingSpeed() { m_stateData.SetSpeed(Tuning(ETuning::BossWalkSpeed)); }

    // Entering CloseCar or FollowCar comes through here, so the search in FollowCar starts without
    // an old load.
    void SetOffEmptyHanded() {
        m_stateData.ClearCarryBooty();
        // Whichever way he came to be without his load, he needs his own legs again.
        Agent().SetEnabled(true);
        SetWalkingSpeed();
        Boss().PlayAnim(EPeopleAnimType::Move);
    }

    void WalkToSeat() {
        // Set again in each step because the seat moves with the car.
        m_stateData.SetDestination(m_stateData.GetCloseCarPosition());
        Boss().UpdateRotation_FollowCar();
    }
};

struct BossState_Init final : BossStateBase {
    using BossStateBase::BossStateBase;

    void EnterStateInherit() override {
        Agent().SetEnabled(true);
        Agent().SetAcceleration(kInstantRate);
        // The agent must not turn him: the states set his direction themselves through Face and
        // the UpdateRotation methods.
        Agent().SetAngularSpeed(0);
        Agent().SetRadius(kSlimAgentRadius);
        Agent().SetUpdateRotation(false);
        // His seat drives on and a load may walk away. Stopping short, he would trail just out of reach for ever.
        Agent().SetStoppingDistance(0);
        SetWalkingSpeed();
    }
};

struct BossState_CloseCar final : BossStateBase {
    using BossStateBase::BossStateBase;

    void EnterStateInherit() override { SetOffEmptyHanded(); }
    void UpdateInherit() override { WalkToSeat(); }
};

struct BossState_FollowCar final : BossStateBase {
    using BossStateBase::BossStateBase;

    void EnterStateInherit() override {
        SetOffEmptyHanded();
        // BossController::BossIsNormal reads this flag, so it must be cleared on leaving, whatever
        // the next state is.
        m_stateData.m_isFollowCar = true;
    }

    void UpdateInherit() override {
        WalkToSeat();
        // Within 0.5 of the seat he takes the car's speed so as to keep level with it; at 0.6 he
        // is back to walking speed to catch up.
        if (IsAtSeat(m_stateData))
            m_stateData.SetSpeed(Hub().m_carController->m_stateData.m_moveSpeed);
        else
            SetWalkingSpeed();
        if (Hub().IsOpenForWork())
            RestOrSearch();
    }

    void ExitStateInherit() override {
        m_stateData.m_isFollowCar = false;
        // At the seat he may have had the car's speed, and CloseBooty sets none of its own.
        SetWalkingSpeed();
    }

    // One thing happens in a step: rest, wait or search. The rest after a throw is counted down
    // here and nowhere else, so walking back to the seat does not use it up.
    void RestOrSearch() {
        Data& data = m_stateData;
        if (data.m_carryCdTime > 0) {
            data.m_carryCdTime -= Time::kFixedDelta;
            // When the rest runs out, what remains of the search wait is dropped too, and the next
            // step searches at once.
            if (data.m_carryCdTime < 0)
                data.m_carryCdTime = data.m_findBootyCdTime = 0;
        } else if (data.m_findBootyCdTime > 0) {
            data.m_findBootyCdTime = std::max(0.f, data.m_findBootyCdTime - Time::kFixedDelta);
        } else {
            data.FindBooty(Tuning(ETuning::BossSearchRadius));
            // A big loot leaves both of these fields empty, so the wait is set after finding one
            // as well; the end of the rest after the throw clears it.
            if (!data.m_bootyStruct || !data.m_bootyHandlingLocation)
                data.m_findBootyCdTime = Tuning(ETuning::BossSearchInterval);
        }
    }
};

struct BossSate_CloseBooty final : BossStateBase {
    using BossStateBase::BossStateBase;

    void EnterStateInherit() override { Boss().PlayAnim(EPeopleAnimType::Move); }

    void UpdateInherit() override {
        // The load can go while he walks; he then does nothing until BossCondition_NonBooty sends
        // him back.
        if (!m_stateData.HasCarryingBooty())
            return;
        m_stateData.SetDestination(m_stateData.GetCloseBootyPosition());
        Boss().UpdateRotation_FollowBooty();
    }
};

struct BossState_CarryBooty final : BossStateBase {
    using BossStateBase::BossStateBase;

    // Reached through IsAtLoad, so there is either a big loot or a piece with a slot. For a big
    // loot BossArrive sets the waiting mark that lets its own machine start to carry.
    void EnterStateInherit() override {
        if (m_stateData.m_bigBooty)
            m_stateData.m_bigBooty->BossArrive(m_stateData.m_carryForceData);
        else
            m_stateData.m_bootyStruct->PeopleArrive(*m_stateData.m_bootyHandlingLocation, m_stateData.m_carryForceData);
        Boss().PlayAnim(EPeopleAnimType::PickUp_LiftUp);
        // From here on he is placed directly under the load, and an active agent would pull
        // against that.
        Agent().SetEnabled(false);
    }

    void UpdateInherit() override {
        // Once the load is flying he stays where he is instead of following it into the car.
        if (!m_stateData.HasCarryingBooty() || m_stateData.CanThrow())
            return;
        // Turn first, then place: GetCarryPosition uses the offset between head and body, which
        // changes as he turns.
        Face(Boss().GetTransform(), m_stateData.GetLookAtPosition());
        Boss().GetTransform().SetPosition(m_stateData.GetCarryPosition());
    }
};

struct BossState_ThrowBooty final : BossStateBase {
    using BossStateBase::BossStateBase;

    void EnterStateInherit() override {
        Face(Boss().GetTransform(), Hub().Car().GetThrowBootyPosition());
        // Without a model there is no gesture to wait for.
        const Ref<Animator_Trigger_People> animations = Boss().m_animatorTrigger;
        // With a model this resets the flag, which is still true from the last throw and would end
        // this one at once. It is set before the animation starts, so that the callback can't be
        // overwritten.
        m_stateData.m_pitchingCarFinish = !animations;
        if (animations)
            animations->m_pitchingCarFinish = [boss = m_stateData.m_obj] {
                boss->m_bossStateData.m_pitchingCarFinish = true;
            };
        Boss().PlayAnim(EPeopleAnimType::PitchingCar);
    }

    void ExitStateInherit() override {
        m_stateData.ClearCarryBooty();
        m_stateData.m_carryCdTime = GameSaver::Instance().Recoder.m_debugData.m_bossCarryCD;
    }
};

// Distance is measured over the ground, so the height of the load does not matter.
bool IsAtLoad(const Data& data) {
    return data.HasCarryingBooty() && GroundDistance(data.m_obj->GetTransform().Position(),
                                                     data.GetCloseBootyPosition()) <= data.m_closeBootyStopDistance;
}

bool IsEmptyHanded(const Data& data) {
    return !data.HasCarryingBooty();
}

using BossCondition_InitToCloseCar = Always<Data>;
using BossCondition_CloseToFollowCar = When<Data, IsAtSeat>;
using BossCondition_FollowCarToCloseBooty = When<Data, &Data::HasCarryingBooty>;
using BossCondition_CloseToCarry = When<Data, IsAtLoad>;
using BossCondition_NonBooty = When<Data, IsEmptyHanded>;
using BossCondition_CarryToThrow = When<Data, &Data::CanThrow>;
using BossCondition_ThrowToClose = When<Data, &Data::m_pitchingCarFinish>;

} // namespace

void StartBossStates(StateMgrBase& machine) {
    auto& init = machine.Add<BossState_Init>();
    auto& closeCar = machine.Add<BossState_CloseCar>();
    auto& followCar = machine.Add<BossState_FollowCar>();
    auto& closeBooty = machine.Add<BossSate_CloseBooty>();
    auto& carry = machine.Add<BossState_CarryBooty>();
    auto& pitch = machine.Add<BossState_ThrowBooty>();

    init.To<BossCondition_InitToCloseCar>(closeCar);
    closeCar.To<BossCondition_CloseToFollowCar>(followCar);
    followCar.To<BossCondition_FollowCarToCloseBooty>(closeBooty);
    closeBooty.To<BossCondition_CloseToCarry>(carry).To<BossCondition_NonBooty>(closeCar);
    carry.To<BossCondition_CarryToThrow>(pitch).To<BossCondition_NonBooty>(closeCar);
    // Throwing has no exit for a lost load: the load may be destroyed after its flight while he
    // still finishes the gesture.
    pitch.To<BossCondition_ThrowToClose>(closeCar);
    machine.StartState(init);
}

} // namespace game
