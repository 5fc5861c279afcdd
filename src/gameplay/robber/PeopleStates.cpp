/*
 * Takes a robber from launch to removal through a machine of thirteen states: flight, tumble,
 * standing up, then either carrying loot or running to the car. The states share one
 * PeopleStateData. On entry, on update and on exit they move the body and set flags there, and the
 * conditions further down read those flags to pick the next state. Where a stage can take too
 * long, RunsOut raises an overtime flag that leads on to another state. StartPeopleStates adds the
 * states, joins them by their conditions and starts the first.
 */
#include "gameplay/robber/PeopleStates.h"

#include "data/tables/ActorRows.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "framework/animation/Animator_Trigger_People.h"
#include "framework/helpers/VE3Zuduze.h"
#include "gameplay/PartingPuff.h"
#include "gameplay/Placement.h"
#include "gameplay/Tuning.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/launcher/FireController.h"
#include "gameplay/loot/BootyStruct.h"
#include "gameplay/robber/PeopleObj.h"

namespace game {

namespace {

using Data = PeopleStateData;

/// Applies the state's configuration, if it has one, and keeps the time spent in it.
class PeopleStateBase : public State<Data> {
public:
    explicit PeopleStateBase(Data& stateData, const PeopleStateConfig* config = nullptr)
        : State(stateData), m_stateConfig(config) {}

protected:
    // The clock is reset even when there is no configuration. A state that uses RunsOut must call
    // this on entry, or it would go on counting from its last visit. Init, CarryBooty and Death
    // leave the call out and keep no time.
    void EnterStateInherit() override {
        m_stateTime = 0;
        if (!m_stateConfig)
            return;
        const EnterStateConfig& config = m_stateConfig->m_enterStateConfig;
        Animations().SetAnimatorEnable(config.m_enableAnimator);
        if (config.m_enableAnimator)
            Animations().PlayAnim(config.m_animName);
        Robber().SetRunFx(config.m_useRunFx);
    }

    void ExitStateInherit() override {
        if (!m_stateConfig)
            return;
        Animations().SetAnimatorEnable(m_stateConfig->m_exitStateConfig.m_enableAnimator);
        Robber().SetRunFx(m_stateConfig->m_exitStateConfig.m_useRunFx);
    }

    /// Counts this frame, and tells whether the state has lasted `seconds`.
    bool RunsOut(float seconds) {
        // The frame is added before the comparison, so this must be called once a frame. With a
        // limit of 1 and frames of 0.4 s the answers are false (0.4), false (0.8) and true (1.2).
        m_stateTime += Time::Delta();
        return m_stateTime >= seconds;
    }

    // Init switches off the agent's own turning, so a running robber has to be turned here each
    // frame.
    void RunTo(Vec3 point) {
        Robber().SetDestination(point);
        Robber().UpdateRotation();
    }

    /// The legs walk on a layer of their own, whatever the arms do.
    void SetLegsWalking(bool walking) {
        constexpr int kLegsLayer = 1;
        if (Animations().m_animator)
            Animations().m_animator->SetLayerWeight(kLegsLayer, walking ? 1 : 0);
    }

    PeopleObj& Robber() const { return *m_stateData.m_obj; }
    Transform& Body() const { return Robber().GetTransform(); }
    NavMeshAgent& Agent() const { return *Robber().m_agent; }
    Animator_Trigger_People& Animations() const { return *Robber().m_animatorTrigger; }

private:
    const PeopleStateConfig* m_stateConfig;
    float m_stateTime = 0;
};

struct PeopleState_Init final : PeopleStateBase {
    using PeopleStateBase::PeopleStateBase;

    void EnterStateInherit() override {
        Body().SetPosition(m_stateData.m_flyStartPosition);
        Agent().SetUpdateRotation(false);
        // Physics carries the body through flight and tumble, so the agent stays off until Lie is
        // left.
        Agent().SetEnabled(false);
        Agent().SetAcceleration(kInstantRate);
        Agent().SetAngularSpeed(0);
    }
};

struct PeopleState_Fly final : PeopleStateBase {
    using PeopleStateBase::PeopleStateBase;

    void EnterStateInherit() override {
        PeopleStateBase::EnterStateInherit();
        PeopleObj& robber = Robber();
        // The time limit of the flight doubles as its planned duration: the throw is aimed to
        // arrive after m_fly_timeMax seconds.
        const Vec3 velocity =
            CalculateStartV(m_stateData.m_flyStartPosition, m_stateData.m_flyEndPosition, robber.m_fly_timeMax);
        // Only the main body is thrown. It weighs 1, and has to drag the limbs along.
        robber.m_rigidbody->SetVelocity(velocity * VE3Zuduze::GetTotalMass(robber.Owner()));
        // Gravity is set for the physics as a whole, not for this robber alone. It is given along
        // the up axis, so a negative m_fly_g pulls down.
        Physics::SetGravity(kUp * robber.m_fly_g);
        // Pitch and roll become 0, and only the heading is random, in whole degrees.
        Body().SetLocalEulerAngles(kUp * static_cast<float>(Random::Range(0, 360)));
    }

    /// The velocity that takes a body from `start` to `end` in `time` under the flight's gravity, less the drag.
    Vec3 CalculateStartV(Vec3 start, Vec3 end, float time) const { return Robber().GetStartSpeed(time, start, end); }

    // The robber gets one second beyond the planned flight to touch the floor. With m_fly_timeMax
    // at 2 the flag comes up after 3 seconds, and the machine then goes to Death.
    void UpdateInherit() override {
        constexpr float kGraceSeconds = 1;
        m_stateData.m_flyOverTime = RunsOut(Robber().m_fly_timeMax + kGraceSeconds);
    }
};

/// Water is no floor: a robber who lands in it sinks out of sight, and climbs out where the mesh is nearest.
struct PeopleState_Lie final : PeopleStateBase {
    using PeopleStateBase::PeopleStateBase;

    void EnterStateInherit() override {
        PeopleStateBase::EnterStateInherit();
        // Asked once, at the point of landing, so a robber who rolls on afterwards does not start
        // or stop sinking.
        m_isSinking = Navigation::IsClosedAt(Body().Position());
        if (m_isSinking) {
            // Main body and limbs both become kinematic. Otherwise the simulation would go on
            // moving them against the positions that the update writes.
            Robber().m_rigidbody->SetIsKinematic(true);
            Robber().m_ragdoll.Hold();
        }
        // A slot found here ends the tumble early, since HasSlot also leads out of this state.
        m_stateData.LieStartFindBooty();
    }

    void UpdateInherit() override {
        constexpr float kSinkingSpeed = 8;
        constexpr float kDepth = 2.5f;
        if (m_isSinking) {
            const Vec3 at = Body().Position();
            // The depth is a floor for the descent. From height 0 with frames of 0.1 s he passes
            // -0.8, -1.6 and -2.4, and then stays at -2.5.
            Body().SetPosition({at.x, std::max(at.y - kSinkingSpeed * Time::Delta(), -kDepth), at.z});
        }
        m_stateData.m_lieFinish = RunsOut(Robber().m_lieTime);
    }

    void ExitStateInherit() override {
        constexpr float kMeshSearchDistance = 10000;
        PeopleStateBase::ExitStateInherit();
        const Vec3 fallen = Body().Position();
        // Without a mesh in reach he stands up where he fell, on the ground rather than at the height of his torso.
        const Vec3 standing = Navigation::SamplePosition(fallen, kMeshSearchDistance).value_or(OnGround(fallen));
        // This has to come before the body is moved, because it records where the limbs lie in
        // relation to the standing place.
        Robber().m_ragdoll.NoteFall(standing);
        // Only the heading survives the tumble. Pitch and roll are dropped, so that he stands
        // upright.
        Body().SetPositionAndRotation(standing, FromEuler(kUp * Body().EulerAngles().y));
        // The agent takes over only after the body has been put on the standing place.
        Agent().SetEnabled(true);
        // Leaving early for a slot skips the timer, so the flag is set here for both ways out.
        m_stateData.m_lieFinish = true;
    }

    bool m_isSinking = false;
};

struct PeopleState_GetUp final : PeopleStateBase {
    using PeopleStateBase::PeopleStateBase;

    // Getting up takes no time of its own. The flag is set at once, and whether a slot is held
    // after the second search decides between joining the loot and going home.
    void EnterStateInherit() override {
        PeopleStateBase::EnterStateInherit();
        Robber().CloseRogdoll();
        m_stateData.m_getUpFinish = true;
        m_stateData.LieFinishFindBooty();
    }
};

struct PeopleState_CarryBooty final : PeopleStateBase {
    using PeopleStateBase::PeopleStateBase;

    // A robber who comes straight from Lie has not passed through GetUp, so the ragdoll has to be
    // closed here as well.
    void EnterStateInherit() override { Robber().CloseRogdoll(); }
};

struct PeopleState_CarryBooty_CloseToBooty final : PeopleStateBase {
    using PeopleStateBase::PeopleStateBase;

    void EnterStateInherit() override {
        PeopleStateBase::EnterStateInherit();
        // He hurries to the slot: a move speed of 3 becomes 6. GoHome sets the plain speed again.
        m_stateData.SetSpeed(m_stateData.m_moveSpeed * 2);
        // Stopping short of a slot that moves, such as a pedestrian's box, he would trail just out of reach.
        Agent().SetStoppingDistance(0);
    }

    void UpdateInherit() override {
        // The position is asked for anew each frame because the slot may move, and only while
        // there is a load. The clock runs on either way.
        if (m_stateData.IsCarrying())
            RunTo(m_stateData.GetNavPosition());
        m_stateData.m_closeOverTime = RunsOut(Robber().m_carry_closeTimeMax);
    }

    /// The run goes on into the next state, so the exit configuration is not applied.
    void ExitStateInherit() override {}
};

struct PeopleState_CarryBooty_Wait final : PeopleStateBase {
    using PeopleStateBase::PeopleStateBase;

    void EnterStateInherit() override {
        SetLegsWalking(false);
        PeopleStateBase::EnterStateInherit();
        // The piece and the slot are both used without a test from here on, so this state may be
        // entered only while they are held.
        Face(Body(), m_stateData.m_bootyStruct->GetTransform().Position());
        // Reports the robber's force at his slot. From then on CanLift asks the piece whether it
        // can move.
        m_stateData.m_bootyStruct->PeopleArrive(*m_stateData.m_bootyHandlingLocation, m_stateData.m_carryForceData);
        VE3Zuduze::SetObjActive(Robber().m_waitToCarryBubble, true);
    }

    void UpdateInherit() override {
        // A pedestrian walks on with his box, and drags along whoever is tugging at it.
        if (m_stateData.IsCarrying())
            Robber().SetDestination(m_stateData.GetNavPosition());
        m_stateData.m_waitOverTime = RunsOut(m_stateData.m_peopleData->m_DATA->WAIT_CARRY_TIME);
    }

    // Legs and bubble are put back whichever transition ends the wait: lifting, escaping or giving
    // up.
    void ExitStateInherit() override {
        PeopleStateBase::ExitStateInherit();
        SetLegsWalking(true);
        VE3Zuduze::SetObjActive(Robber().m_waitToCarryBubble, false);
    }
};

/// The loot does the travelling, and the robber rides along with its slot.
struct PeopleState_CarryBooty_GoHome final : PeopleStateBase {
    using PeopleStateBase::PeopleStateBase;

    void EnterStateInherit() override {
        PeopleStateBase::EnterStateInherit();
        // This comes after the base call, so the animation for the carrying post replaces the
        // configured one.
        Animations().SetAnimatorEnable(true);
        Animations().PlayAnim(PeopleAnimationTools::GetAnimType(m_stateData.m_carryPost));
        // The update writes the position directly, and an active agent would compete with it.
        Agent().SetEnabled(false);
    }

    void UpdateInherit() override {
        // In the step in which the throw begins the slot may already be flying with the loot.
        if (m_stateData.IsCarrying() && !m_stateData.m_bootyStruct->m_stateData.m_isThrowBooty) {
            const Vec3 slot = m_stateData.GetNavPosition();
            // Turn first, then move. Once the body is on the slot there is no direction left
            // between the two to face along.
            Face(Body(), slot);
            Body().SetPosition(slot);
        }
        m_stateData.m_gohomeOvertime = RunsOut(Robber().m_carry_goHome_overtime);
    }

    // The exit configuration is left out here. The agent is needed again, since the next state may
    // be a run home or an escape.
    void ExitStateInherit() override { Agent().SetEnabled(true); }
};

struct PeopleState_CarryBooty_ThrowingBooty final : PeopleStateBase {
    using PeopleStateBase::PeopleStateBase;

    void EnterStateInherit() override {
        PeopleStateBase::EnterStateInherit();
        Face(Body(), m_stateData.m_car->GetThrowBootyPosition());
        // The animation calls this later, so it holds on to the robber and not to this state. No
        // timer runs here: the way out is this flag or the loss of the slot.
        Animations().m_pitchingCarFinish = [robber = m_stateData.m_obj] {
            robber->m_peopleStateData.m_pitchingCarFinish = true;
        };
    }
};

struct PeopleState_CarryBooty_GetOnTheCar final : PeopleStateBase {
    using PeopleStateBase::PeopleStateBase;

    void EnterStateInherit() override {
        PeopleStateBase::EnterStateInherit();
        Agent().SetEnabled(false);
        SetLegsWalking(false);
        const Vec3 door = m_stateData.m_car->PeopleGoHomePosition();
        // Door and velocity are fixed on entry, and the boarding time must be above zero. A door 3
        // units away with a time of 0.5 s gives a speed of 6.
        m_velocity = (door - Body().Position()) / Robber().m_carry_getOnTheCarTime;
        Face(Body(), door);
    }

    void UpdateInherit() override {
        Body().SetPosition(Body().Position() + m_velocity * Time::Delta());
        // Besides ending the state, this flag tells Death that the robber is in the car.
        m_stateData.m_getOnTheCarFinish = RunsOut(Robber().m_carry_getOnTheCarTime);
    }

    Vec3 m_velocity;
};

struct PeopleState_GoHome final : PeopleStateBase {
    using PeopleStateBase::PeopleStateBase;

    void EnterStateInherit() override {
        PeopleStateBase::EnterStateInherit();
        // The carrying state uses the same flag. Left set, it could end the walk home before it
        // began.
        m_stateData.m_gohomeOvertime = false;
        m_stateData.SetSpeed(m_stateData.m_moveSpeed);
        // A robber whose approach or wait ran out of time still has a slot, and gives it up here.
        m_stateData.ClearCarryBooty();
    }

    void UpdateInherit() override {
        RunTo(m_stateData.m_car->PeopleGoHomePosition());
        m_stateData.m_gohomeOvertime = RunsOut(Robber().m_goHomeTimeMax);
    }
};

struct PeopleState_Escape final : PeopleStateBase {
    using PeopleStateBase::PeopleStateBase;

    void EnterStateInherit() override {
        PeopleStateBase::EnterStateInherit();
        if (Robber().m_escapeFx)
            Robber().m_escapeFx->Play();
    }

    void UpdateInherit() override {
        // Read each frame, so a changed tuning value takes effect in the middle of a run. The slot
        // is not given up on this path until Death.
        m_stateData.SetSpeed(Tuning(ETuning::RobberEscapeSpeed));
        RunTo(m_stateData.m_car->PeopleGoHomePosition());
        m_stateData.m_escapeOvertime = RunsOut(Robber().m_escapeTimeMax);
    }
};

struct PeopleState_Death final : PeopleStateBase {
    using PeopleStateBase::PeopleStateBase;

    void EnterStateInherit() override {
        // A carrier whose time has run out still holds its slot.
        m_stateData.ClearCarryBooty();
        // The controller is told while the robber still exists, so this must stay ahead of the
        // removal below.
        m_stateData.m_fireController->DestroyPeople(Robber());
        // Whoever has boarded vanishes at once. The others, who timed out or reached the car on
        // foot, are sent off with a puff.
        if (m_stateData.m_getOnTheCarFinish)
            Destroy(Robber().Owner());
        else
            PartingPuff::Dismiss(Robber().Owner());
    }
};

bool HasSlot(const Data& data) {
    return static_cast<bool>(data.m_bootyHandlingLocation);
}

bool HasNoSlot(const Data& data) {
    return !HasSlot(data);
}

/// Also when the others have delivered the piece without this robber.
bool HasNoLoad(const Data& data) {
    return !data.IsCarrying();
}

bool IsUpWithSlot(const Data& data) {
    return data.m_getUpFinish && HasSlot(data);
}

bool IsUpWithoutSlot(const Data& data) {
    return data.m_getUpFinish && !HasSlot(data);
}

// Ask this only while a slot is held, since the position comes from it. Height counts in the
// distance, and the limit itself is near enough.
bool IsAtSlot(const Data& data) {
    return glm::distance(data.m_obj->GetTransform().Position(), data.GetNavPosition()) <=
           data.m_obj->m_carry_closeFinishDistance;
}

bool CanLift(const Data& data) {
    // The order matters: the piece is touched only once IsCarrying has confirmed it.
    return data.IsCarrying() && data.m_bootyStruct->CanMove();
}

/// After a long frame the piece may have landed already.
bool IsLoadThrown(const Data& data) {
    // A missing piece counts as thrown, so the carrier goes on to his throw and does not wait for
    // one that is over.
    return !data.m_bootyStruct || data.m_bootyStruct->m_stateData.m_isThrowBooty;
}

bool IsAtCar(const Data& data) {
    constexpr float kBoardingDistance = 2;
    // An offset of (1, 0, 1) is about 1.41 away and counts as arrived, while (2, 0, 1) at about
    // 2.24 does not.
    return glm::distance(data.m_obj->GetTransform().Position(), data.m_car->PeopleGoHomePosition()) <=
           kBoardingDistance;
}

using PeopleCondition_InitToFly = Always<Data>;
using PeopleCondition_FlyToTouchDown = When<Data, &Data::m_collisionFloor>;
using PeopleCondition_FlyOvertime = When<Data, &Data::m_flyOverTime>;
using PeopleCondition_LieToGetUp = When<Data, &Data::m_lieFinish>;
using PeopleCondition_TouchDownToCarryBooty = When<Data, HasSlot>;
using PeopleCondition_GetUpToCarryBooty = When<Data, IsUpWithSlot>;
using PeopleCondition_GetUpToGoHome = When<Data, IsUpWithoutSlot>;
using PeopleCondition_ToEscape = When<Data, &Data::m_escape>;
using PeopleCondition_NoBooty = When<Data, HasNoSlot>;
using PeopleCondition_BootyGone = When<Data, HasNoLoad>;
using PeopleCondition_CarryBooty_ToClose = Always<Data>;
using PeopleCondition_CarryBooty_CloseToWait = When<Data, IsAtSlot>;
using PeopleCondition_CarryBooty_CloseOvertime = When<Data, &Data::m_closeOverTime>;
using PeopleCondition_CarryBooty_WaitToCarry = When<Data, CanLift>;
using PeopleCondition_CarryBooty_WaitOvertime = When<Data, &Data::m_waitOverTime>;
using PeopleCondition_CarryBooty_GoHomeToThrowBooty = When<Data, IsLoadThrown>;
using PeopleCondition_CarryBooty_ThrowBootyFinishToGetOnTheCar = When<Data, &Data::m_pitchingCarFinish>;
using PeopleCondition_CarryBooty_GetOnTheCarFinish = When<Data, &Data::m_getOnTheCarFinish>;
using PeopleCondition_GoHomeToDeath = When<Data, IsAtCar>;
using PeopleCondition_GoHomeOvertime = When<Data, &Data::m_gohomeOvertime>;
using PeopleCondition_EscapeToDeath = When<Data, IsAtCar>;
using PeopleCondition_EscapeOvertime = When<Data, &Data::m_escapeOvertime>;

// For a robber that lingers after its tumble, or walks home after its throw. The present one does neither.
using PeopleState_LieFinish = PeopleStateBase;
using PeopleCondition_CarryBooty_ThrowBootyToGoHome = When<Data, &Data::m_pitchingCarFinish>;

} // namespace

// The states keep pointers to the robber's configurations, so the robber must outlive the machine.
void StartPeopleStates(StateMgrBase& machine, const PeopleObj& robber) {
    auto& init = machine.Add<PeopleState_Init>();
    auto& fly = machine.Add<PeopleState_Fly>(&robber.m_flyStateConfig);
    auto& lie = machine.Add<PeopleState_Lie>(&robber.m_lieConfig);
    auto& getUp = machine.Add<PeopleState_GetUp>(&robber.m_getUpStateConfig);
    auto& joined = machine.Add<PeopleState_CarryBooty>();
    auto& close = machine.Add<PeopleState_CarryBooty_CloseToBooty>(&robber.m_carry_closeConfig);
    auto& wait = machine.Add<PeopleState_CarryBooty_Wait>(&robber.m_carry_waitConfig);
    auto& carry = machine.Add<PeopleState_CarryBooty_GoHome>(&robber.m_carry_goHomeConfig);
    auto& pitch = machine.Add<PeopleState_CarryBooty_ThrowingBooty>(&robber.m_carry_throwBootyConfig);
    auto& board = machine.Add<PeopleState_CarryBooty_GetOnTheCar>(&robber.m_carry_getOnTheCar);
    auto& goHome = machine.Add<PeopleState_GoHome>(&robber.m_goHomeConfig);
    auto& escape = machine.Add<PeopleState_Escape>(&robber.m_escapeConfig);
    auto& death = machine.Add<PeopleState_Death>();

    init.To<PeopleCondition_InitToFly>(fly);
    fly.To<PeopleCondition_FlyToTouchDown>(lie).To<PeopleCondition_FlyOvertime>(death);
    lie.To<PeopleCondition_LieToGetUp>(getUp).To<PeopleCondition_TouchDownToCarryBooty>(joined);
    getUp.To<PeopleCondition_GetUpToCarryBooty>(joined).To<PeopleCondition_GetUpToGoHome>(goHome);
    // The unconditional step to `close` stands last, as the fallback when there is neither an
    // escape nor a lost slot.
    joined.To<PeopleCondition_ToEscape>(escape)
        .To<PeopleCondition_NoBooty>(goHome)
        .To<PeopleCondition_CarryBooty_ToClose>(close);
    close.To<PeopleCondition_ToEscape>(escape)
        .To<PeopleCondition_BootyGone>(goHome)
        .To<PeopleCondition_CarryBooty_CloseToWait>(wait)
        .To<PeopleCondition_CarryBooty_CloseOvertime>(goHome);
    wait.To<PeopleCondition_ToEscape>(escape)
        .To<PeopleCondition_BootyGone>(goHome)
        .To<PeopleCondition_CarryBooty_WaitToCarry>(carry)
        .To<PeopleCondition_CarryBooty_WaitOvertime>(goHome);
    // This tests the slot and not the load. A carrier who has kept his slot while the piece has
    // already landed thus still reaches `pitch`.
    carry.To<PeopleCondition_ToEscape>(escape)
        .To<PeopleCondition_NoBooty>(goHome)
        .To<PeopleCondition_CarryBooty_GoHomeToThrowBooty>(pitch)
        .To<PeopleCondition_GoHomeOvertime>(death);
    // Once the throw has begun, no transition leads to `escape` any more.
    pitch.To<PeopleCondition_NoBooty>(goHome).To<PeopleCondition_CarryBooty_ThrowBootyFinishToGetOnTheCar>(board);
    board.To<PeopleCondition_CarryBooty_GetOnTheCarFinish>(death);
    goHome.To<PeopleCondition_GoHomeToDeath>(death).To<PeopleCondition_GoHomeOvertime>(death);
    escape.To<PeopleCondition_EscapeToDeath>(death).To<PeopleCondition_EscapeOvertime>(death);
    // Starting comes last, when every state has its ways out.
    machine.StartState(init);
}

} // namespace game
