/*
 * Runs a pedestrian from waiting through walking to fright and flight. Other code writes the
 * wanted type into the shared state data, and the transitions compare it with their target when
 * the machine updates. Each state reaches animation, agent and path through the pedestrian held in
 * that data. The end of the scare animation asks for the escape, which ends with the pedestrian
 * being dismissed at an exit.
 */
#include "gameplay/pedestrian/PedestrianStates.h"

#include "engine/navigation/NavMeshAgent.h"
#include "gameplay/PartingPuff.h"
#include "gameplay/Placement.h"
#include "gameplay/Tuning.h"
#include "gameplay/level/GameController.h"
#include "gameplay/pedestrian/PedestrianController.h"
#include "gameplay/pedestrian/PedestrianObj.h"

namespace game {

namespace {

using enum EPedestrianStateType;

struct PedestrianStateBase : State<PedestrianStateData> {
    using State::State;

    PedestrianObj& Pedestrian() const { return *m_stateData.m_pedestrianObj; }
    NavMeshAgent& Agent() const { return *Pedestrian().m_agent; }
};

struct PedestrianState_Idle final : PedestrianStateBase {
    using PedestrianStateBase::PedestrianStateBase;

    void EnterStateInherit() override { Pedestrian().m_anim.PlayIdleAnim(); }
};

using PedestrianState_Init = PedestrianState_Idle;

struct Walking : PedestrianStateBase {
    using PedestrianStateBase::PedestrianStateBase;

    // The path points must have been read by now, as the walk is begun from them.
    void EnterStateInherit() override {
        Pedestrian().m_anim.PlayMoveAnim();
        Agent().SetSpeed(Tuning(ETuning::PedestrianWalkSpeed));
        m_walk.Begin(Agent(), Pedestrian().m_movePoint.m_roadPoints);
    }

    PathWalk m_walk;
};

struct PedestrianState_Move_Once final : Walking {
    using Walking::Walking;

    void UpdateInherit() override {
        // The state is not left at the end of the path, so a lifted box can still frighten the
        // pedestrian. Asking for idle again is harmless, because PedestrianAnim ignores a repeat.
        if (m_walk.StepOnce(Agent()))
            Pedestrian().m_anim.PlayIdleAnim();
    }
};

struct PedestrianState_Move_Pingpong final : Walking {
    using Walking::Walking;

    void UpdateInherit() override { m_walk.StepBackAndForth(Agent()); }
};

struct PedestrianState_Scare final : PedestrianStateBase {
    using PedestrianStateBase::PedestrianStateBase;

    void EnterStateInherit() override {
        // The callback only records the request; the machine changes state at an update. Without
        // an animator it is not stored, and the pedestrian stays in this state.
        Pedestrian().m_anim.PlayScareAnim(
            [pedestrian = m_stateData.m_pedestrianObj] { pedestrian->m_stateData.ChangeState(Escape); });
    }
};

struct PedestrianState_Escape final : PedestrianStateBase {
    using PedestrianStateBase::PedestrianStateBase;

    void EnterStateInherit() override {
        const Vec3 here = Agent().GetTransform().Position();
        const Ref<Transform> exit = Hub().m_pedestrianController->NearestEscapePoint(here);
        if (!exit) {
            // With nowhere to run to, they stay in the level where they were robbed.
            Agent().SetDestination(here);
            Pedestrian().m_anim.PlayIdleAnim();
            return;
        }
        Pedestrian().m_anim.PlayEscapeAnim();
        Agent().SetSpeed(Tuning(ETuning::PedestrianFleeSpeed));
        // The exit is chosen once on entry and kept. Its presence also tells UpdateInherit that
        // there is somewhere to run.
        m_escapeTargetPoint = exit->Position();
        Agent().SetDestination(*m_escapeTargetPoint);
    }

    void UpdateInherit() override {
        constexpr float kVanishingDistance = 1;
        // Empty when no exit was found; the pedestrian then neither turns nor vanishes.
        if (!m_escapeTargetPoint)
            return;
        FaceSteering(Agent());
        if (glm::distance(Agent().GetTransform().Position(), *m_escapeTargetPoint) <= kVanishingDistance)
            PartingPuff::Dismiss(Pedestrian().Owner());
    }

    std::optional<Vec3> m_escapeTargetPoint;
};

// Holds while the type asked for equals Target.
template <EPedestrianStateType Target>
using PedestrianCondition = WhenIs<&PedestrianStateData::m_stateType, Target>;

} // namespace

// None matches no transition, so the machine rests in init until StartGame asks for a movement.
// Fright can be reached from idle and both walks, escape only from fright, and nothing leads out
// of escape, so its target never needs clearing.
void StartPedestrianStates(StateMgrBase& machine) {
    auto& init = machine.Add<PedestrianState_Init>();
    auto& idle = machine.Add<PedestrianState_Idle>();
    auto& once = machine.Add<PedestrianState_Move_Once>();
    auto& pingpong = machine.Add<PedestrianState_Move_Pingpong>();
    auto& scare = machine.Add<PedestrianState_Scare>();
    auto& escape = machine.Add<PedestrianState_Escape>();

    init.To<PedestrianCondition<Idle>>(idle)
        .To<PedestrianCondition<Move_Pingpong>>(pingpong)
        .To<PedestrianCondition<Move_Once>>(once);
    idle.To<PedestrianCondition<Scare>>(scare);
    once.To<PedestrianCondition<Scare>>(scare);
    pingpong.To<PedestrianCondition<Scare>>(scare);
    scare.To<PedestrianCondition<Escape>>(escape);
    machine.StartState(init);
}

} // namespace game
