/*
 * Builds a machine of three states whose entries, steps and exits are written to a string in their
 * shared data. The transitions are a to b when knocked, a to c when the wanted number is 3, and b
 * to c always. Tests change the data, call Update() and compare the string, so the order of calls
 * within a step is fixed too.
 */
#include "framework/statemachine/StateMachine.h"
#include "support/EngineTest.h"

namespace game {
namespace {

struct DoorData : StateDataBase {
    bool m_knocked = false;
    int m_wanted = 0;
    StateBase* m_jumpTo = nullptr;
    std::string m_trace;
};

/// Traces "+a" on entry, "a" at each step and "-a" on leaving.
class Traced : public State<DoorData> {
public:
    Traced(DoorData& data, std::string name) : State(data), m_name(std::move(name)) {}

private:
    void EnterStateInherit() override { m_stateData.m_trace += "+" + m_name + " "; }
    void ExitStateInherit() override { m_stateData.m_trace += "-" + m_name + " "; }
    void UpdateInherit() override {
        m_stateData.m_trace += m_name + " ";
        // The request is cleared as it is read, so it causes one jump and not one at each later
        // step.
        if (StateBase* next = std::exchange(m_stateData.m_jumpTo, nullptr))
            m_stateMgrBase->ChangeState(next);
    }

    std::string m_name;
};

class StateMachine : public testing::Test {
protected:
    StateMachine() {
        // The order matters: a's transition to b is tested before the one to c.
        a.To<When<DoorData, &DoorData::m_knocked>>(b).To<WhenIs<&DoorData::m_wanted, 3>>(c);
        b.To<Always<DoorData>>(c);
    }

    // The declaration order is needed: the machine takes the address of the data, and the three
    // references come from the machine.
    DoorData data;
    StateMgrBase machine{&data};
    Traced& a = machine.Add<Traced>("a");
    Traced& b = machine.Add<Traced>("b");
    Traced& c = machine.Add<Traced>("c");
};

// Both of a's conditions hold, yet the step ends in b. Nor is b stepped, or its unconditional
// transition taken, in the same Update().
TEST_F(StateMachine, TakesOnlyTheFirstSatisfiedTransitionOfAStep) {
    machine.StartState(a);
    machine.Update();
    data.m_knocked = true;
    data.m_wanted = 3;
    machine.Update();
    EXPECT_EQ(data.m_trace, "+a a a -a +b ");
}

// The jump to b happens inside a's own step and does not end the Update(): conditions are still
// tested after it, and the machine moves on to c.
TEST_F(StateMachine, StillTestsTheConditionsOfAStateThatHasJustLeftByItself) {
    machine.StartState(a);
    data.m_jumpTo = &b;
    data.m_wanted = 3;
    machine.Update();
    EXPECT_EQ(data.m_trace, "+a a -a +b -b +c ");
}

// ChangeState enters a state without starting the machine, so the first Update() does nothing.
// Stop() forgets the state without leaving it, hence no "-a" before "+c". Changing to the current
// state leaves and enters it again.
TEST_F(StateMachine, StepsOnlyWhilePlayingAndForgetsItsStateWhenStopped) {
    machine.ChangeState(&a);
    machine.Update();
    machine.StartState(a);
    machine.Stop();
    machine.Update();
    machine.StartState(c);
    machine.ChangeState(nullptr);
    machine.Update();
    machine.StartState(b);
    machine.ChangeState(&b);
    EXPECT_EQ(data.m_trace, "+a -a +a +c -c +b -b +b ");
}

TEST_F(StateMachine, SharesTheTableThatItIsGiven) {
    const auto table = std::make_shared<StateBase::ConditionTable>();
    c.SetConditions(table);
    // Null is ignored and the table set before stays. The state shares that table rather than
    // copying it, so the transition added afterwards takes effect.
    c.SetConditions(nullptr);
    table->push_back({std::make_shared<Always<DoorData>>(data), &a});
    machine.StartState(c);
    machine.Update();
    EXPECT_EQ(machine.CurrentState(), &a);
}

using StateMachineSetUp = support::EngineTest;

TEST_F(StateMachineSetUp, LogsAStateOrAConditionMadeWithoutItsData) {
    struct Bare : StateBase {
        using StateBase::StateBase;
    };
    struct Never : ConditionBase {
        using ConditionBase::ConditionBase;
        bool ConditionComplete() override { return false; }
    };
    // Null data is logged and not thrown, once for the state and once for the condition.
    const Bare state(nullptr);
    const Never never(nullptr);
    EXPECT_EQ(engine::Log::ErrorCount(), 2);
    EXPECT_THAT(Logged(), testing::HasSubstr("初始化状态机状态失败,StateData为null"));
    EXPECT_THAT(Logged(), testing::HasSubstr("初始化状态机条件失败,StateData为null"));
}

} // namespace
} // namespace game
