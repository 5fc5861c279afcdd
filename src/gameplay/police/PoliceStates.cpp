/*
 * Runs an officer through Init, Patrol, Purse and Back. A state does not switch the machine
 * itself: it writes the wanted state into the shared PoliceStateData, and the transitions wired in
 * StartPoliceStates compare that field and make the move. Patrol and Back look for robbers and
 * store the nearest as the target. Purse chases it and, on a catch or when the target is gone,
 * asks for Back, which walks to the first point of the beat and resumes Patrol.
 */
#include "gameplay/police/PoliceStates.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/ParticleSystem.h"
#include "framework/animation/Animator_Trigger.h"
#include "gameplay/Placement.h"
#include "gameplay/Tuning.h"
#include "gameplay/loot/BootyStruct.h"
#include "gameplay/police/PoliceObj.h"
#include "gameplay/robber/PeopleObj.h"

namespace game {

namespace {

using enum EPoliceStateType;

class PoliceState : public State<PoliceStateData> {
public:
    using State::State;

protected:
    PoliceObj& Officer() const { return *m_stateData.m_policeObj; }
    NavMeshAgent& Agent() const { return *Officer().m_agent; }
    const std::vector<Vec3>& Beat() const { return Officer().m_movePointParent.m_roadPoints; }

    void WalkCalmly() {
        Officer().m_anim->PlayAnim2();
        Agent().SetSpeed(Tuning(ETuning::PolicePatrolSpeed));
        Officer().ShowCone(Officer().m_white);
    }

    /// Looks into the cone every so often, and asks for a chase when someone is there.
    bool SpotsRobber() {
        constexpr float kFindPeopleRemainTime = 0.05f;
        // Counts up to the interval and starts over: with a fixed step of 0.02 s the sums are
        // 0.02, 0.04 and 0.06, so every third call looks into the cone.
        m_remainTime += Time::kFixedDelta;
        if (m_remainTime < kFindPeopleRemainTime)
            return false;
        m_remainTime = 0;
        // Written even when nobody is seen, so the target may be null after this.
        m_stateData.m_targetRobber = Officer().m_view->GetViewPeopleObj();
        if (m_stateData.m_targetRobber)
            m_stateData.ChangeState(Purse);
        return m_stateData.m_state == Purse;
    }

private:
    float m_remainTime = 0;
};

struct PoliceState_Init final : PoliceState {
    using PoliceState::PoliceState;

    void EnterStateInherit() override {
        Officer().m_anim->PlayAnim1();
        if (!Beat().empty())
            Agent().GetTransform().SetPosition(Beat().front());
    }
};

struct PoliceState_Patrol final : PoliceState {
    using PoliceState::PoliceState;

    void EnterStateInherit() override {
        WalkCalmly();
        m_walk.Begin(Agent(), Beat());
    }

    void UpdateInherit() override {
        // Without a path the officer neither walks nor looks for robbers.
        if (!m_walk.HasPath())
            return;
        m_walk.StepBackAndForth(Agent());
        SpotsRobber();
    }

    PathWalk m_walk;
};

// The flag tells the robber to flee and also hides it from PoliceView. A robber without a load
// gets only the flag.
void PutToFlight(PeopleObj& robber) {
    robber.m_peopleStateData.m_escape = true;
    if (const Ref<BootyStruct> load = robber.m_peopleStateData.m_bootyStruct)
        load->DropOnCatch();
}

struct PoliceState_Purse final : PoliceState {
    using PoliceState::PoliceState;

    void EnterStateInherit() override {
        Officer().m_anim->PlayAnim3();
        Agent().SetSpeed(Tuning(ETuning::PoliceChaseSpeed));
        if (Officer().m_ps)
            Officer().m_ps->Play();
        Officer().ShowCone(Officer().m_red);
    }

    void UpdateInherit() override {
        constexpr float kCatchDistance = 2;
        // The target can vanish during a chase, and the lines below dereference it.
        if (!m_stateData.m_targetRobber) {
            m_stateData.ChangeState(Back);
            return;
        }
        const Vec3 robber = m_stateData.m_targetRobber->GetTransform().Position();
        Agent().SetDestination(robber);
        FaceSteering(Agent());
        if (GroundDistance(Agent().GetTransform().Position(), robber) < kCatchDistance)
            Catch();
    }

    // Cleared on every way out of the chase, so a robber who was caught does not linger as the
    // target.
    void ExitStateInherit() override { m_stateData.m_targetRobber = {}; }

    void Catch() {
        // The target is flagged first, so the view leaves it out of the witnesses and it is not
        // put to flight a second time.
        PutToFlight(*m_stateData.m_targetRobber);
        for (const Ref<PeopleObj>& witness : Officer().m_view->GetViewPeopleObjs())
            PutToFlight(*witness);
        m_stateData.ChangeState(Back);
    }
};

struct PoliceState_Back final : PoliceState {
    using PoliceState::PoliceState;

    void EnterStateInherit() override {
        Agent().SetDestination(Beat().front());
        WalkCalmly();
    }

    void UpdateInherit() override {
        constexpr float kArrivalDistance = 0.3f;
        // Returning here keeps the arrival check below from writing Patrol over the chase just
        // asked for.
        if (SpotsRobber())
            return;
        FaceSteering(Agent());
        if (glm::distance(Agent().GetTransform().Position(), Beat().front()) < kArrivalDistance)
            m_stateData.ChangeState(Patrol);
    }
};

template <EPoliceStateType Target>
using PoliceCondition = WhenIs<&PoliceStateData::m_state, Target>;

} // namespace

void StartPoliceStates(StateMgrBase& machine) {
    auto& init = machine.Add<PoliceState_Init>();
    auto& patrol = machine.Add<PoliceState_Patrol>();
    auto& purse = machine.Add<PoliceState_Purse>();
    auto& back = machine.Add<PoliceState_Back>();

    // The wanted state is Init at the start, so none of these conditions holds until StartGame
    // asks for Patrol. Purse has no way straight to Patrol: after a chase the officer first walks
    // back to the beat, and may spot someone on the way.
    init.To<PoliceCondition<Patrol>>(patrol).To<PoliceCondition<Purse>>(purse).To<PoliceCondition<Back>>(back);
    patrol.To<PoliceCondition<Purse>>(purse);
    purse.To<PoliceCondition<Back>>(back);
    back.To<PoliceCondition<Patrol>>(patrol).To<PoliceCondition<Purse>>(purse);
    machine.StartState(init);
}

} // namespace game
