#pragma once

// The state machine that every actor runs on. An owner keeps one data record and one manager:
//
//     DoorStateData m_stateData;
//     StateMgrBase m_stateMgr{&m_stateData};
//
// and builds the machine so that it reads as its table:
//
//     using DoorCondition_ShutToOpen = When<DoorStateData, IsKnockedAt>;
//     using DoorCondition_OpenToShut = WhenIs<&DoorStateData::m_state, EDoorState::Shut>;
//
//     auto& shut = m_stateMgr.Add<DoorState_Shut>();
//     auto& open = m_stateMgr.Add<DoorState_Open>();
//     shut.To<DoorCondition_ShutToOpen>(open);
//     open.To<DoorCondition_OpenToShut>(shut);
//     m_stateMgr.StartState(shut);

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

class StateMgrBase;

/// Base of the record that one actor's states and conditions share.
struct StateDataBase {
    virtual ~StateDataBase() = default;
};

/// The test of one transition.
class ConditionBase {
public:
    explicit ConditionBase(StateDataBase* stateData);
    virtual ~ConditionBase() = default;

    /// Whether the transition is to be taken now.
    virtual bool ConditionComplete() = 0;

protected:
    StateDataBase* m_stateDataBase;
};

/// One state, with the transitions out of it in the order in which they are tested.
class StateBase {
public:
    struct Transition {
        std::shared_ptr<ConditionBase> condition; ///< May be listed by several states.
        StateBase* target;
    };
    using ConditionTable = std::vector<Transition>;

    explicit StateBase(StateDataBase* stateData);
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;
    virtual ~StateBase() = default;

    /// Appends a transition whose condition is made from this state's data record and `arguments`.
    template <class TCondition, class... Args>
    StateBase& To(StateBase& target, Args&&... arguments) {
        auto& data = dynamic_cast<typename TCondition::Data&>(*m_stateDataBase);
        m_conditionDict->push_back({std::make_shared<TCondition>(data, std::forward<Args>(arguments)...), &target});
        return *this;
    }

    /// Uses `table` itself from now on. No table changes nothing.
    void SetConditions(std::shared_ptr<ConditionTable> table);

    /// Takes the first transition whose condition holds.
    void ConditionSuccess();

    void EnterState(StateMgrBase& stateMgr);
    /// The state's own work, then its transitions, even if that work has changed the state.
    void Update();
    void ExitState() { ExitStateInherit(); }

protected:
    virtual void EnterStateInherit() {}
    virtual void UpdateInherit() {}
    virtual void ExitStateInherit() {}

    std::shared_ptr<ConditionTable> m_conditionDict = std::make_shared<ConditionTable>();
    StateMgrBase* m_stateMgrBase = nullptr; ///< The machine that last entered this state.
    StateDataBase* m_stateDataBase;
};

/// Runs one actor's states. A step takes at most one transition and allocates nothing.
class StateMgrBase final {
public:
    enum class EStateMgrState { Playing, Stop };

    explicit StateMgrBase(StateDataBase* stateData) : m_stateDataBase(stateData) {}
    StateMgrBase(const StateMgrBase&) = delete;
    StateMgrBase& operator=(const StateMgrBase&) = delete;

    /// Makes a state from the machine's data record and `arguments`. It lives as long as the machine.
    template <class TState, class... Args>
    TState& Add(Args&&... arguments) {
        auto& data = dynamic_cast<typename TState::Data&>(*m_stateDataBase);
        m_states.push_back(std::make_unique<TState>(data, std::forward<Args>(arguments)...));
        return static_cast<TState&>(*m_states.back());
    }

    void StartState(StateBase& startState);
    /// Leaves the current state and enters the next, even when they are the same. Null enters none.
    void ChangeState(StateBase* nextState);
    void Update();
    /// Forgets the current state without leaving it.
    void Stop();

    StateBase* CurrentState() const { return m_currentState; }
    template <class TState>
    bool IsIn() const {
        return dynamic_cast<const TState*>(m_currentState) != nullptr;
    }

private:
    StateBase* m_currentState = nullptr;
    StateDataBase* m_stateDataBase;
    EStateMgrState m_stateMgrState = EStateMgrState::Stop;
    std::vector<std::unique_ptr<StateBase>> m_states;
};

/// A state that knows the type of its record. Subclasses inherit the constructor: `using State::State;`.
template <class TData>
class State : public StateBase {
public:
    using Data = TData;
    explicit State(TData& stateData) : StateBase(&stateData), m_stateData(stateData) {}

protected:
    TData& m_stateData;
};

/// A condition that knows the type of its record.
template <class TData>
class Condition : public ConditionBase {
public:
    using Data = TData;
    explicit Condition(TData& stateData) : ConditionBase(&stateData), m_stateData(stateData) {}

protected:
    TData& m_stateData;
};

/// Holds while `Test` does: a function of the record, or one of the record's methods or flags.
template <class TData, auto Test>
class When final : public Condition<TData> {
public:
    using Condition<TData>::Condition;
    bool ConditionComplete() override { return static_cast<bool>(std::invoke(Test, this->m_stateData)); }
};

/// Holds while a field of the record, usually the requested state, has the value `Wanted`.
template <auto Field, auto Wanted>
class WhenIs;

template <class TData, class TField, TField TData::*Field, auto Wanted>
class WhenIs<Field, Wanted> final : public Condition<TData> {
public:
    using Condition<TData>::Condition;
    bool ConditionComplete() override { return this->m_stateData.*Field == Wanted; }
};

/// Holds at once: the way out of a state that only does something on entry.
template <class TData>
class Always final : public Condition<TData> {
public:
    using Condition<TData>::Condition;
    bool ConditionComplete() override { return true; }
};

} // namespace game
