/*
 * Runs one current state at a time. Each manager update does the state's own work and then tests
 * its transitions; the first that holds calls back into `ChangeState`, which exits the old state
 * and enters the new. Updates do nothing until `StartState` has been called, and entering is what
 * gives a state the manager its transitions use.
 */
#include "framework/statemachine/StateMachine.h"

#include "foundation/logging/Debugger.h"

namespace game {

ConditionBase::ConditionBase(StateDataBase* stateData) : m_stateDataBase(stateData) {
    if (!stateData)
        Debugger::LogError("初始化状态机条件失败,StateData为null");
}

StateBase::StateBase(StateDataBase* stateData) : m_stateDataBase(stateData) {
    if (!stateData)
        Debugger::LogError("初始化状态机状态失败,StateData为null");
}

void StateBase::SetConditions(std::shared_ptr<ConditionTable> table) {
    if (table)
        m_conditionDict = std::move(table);
}

void StateBase::ConditionSuccess() {
    for (const Transition& transition : *m_conditionDict) {
        if (transition.condition->ConditionComplete()) {
            m_stateMgrBase->ChangeState(transition.target);
            return;
        }
    }
}

void StateBase::EnterState(StateMgrBase& stateMgr) {
    // Set before the entry work, which may itself ask for a change.
    m_stateMgrBase = &stateMgr;
    EnterStateInherit();
}

void StateBase::Update() {
    UpdateInherit();
    ConditionSuccess();
}

void StateMgrBase::StartState(StateBase& startState) {
    // Set before entering, so that a `Stop` made by the entry work is not overwritten.
    m_stateMgrState = EStateMgrState::Playing;
    ChangeState(&startState);
}

void StateMgrBase::ChangeState(StateBase* nextState) {
    if (m_currentState)
        m_currentState->ExitState();
    // Set before entering, so that a change made during entry keeps its own target as the current
    // state.
    m_currentState = nextState;
    if (nextState)
        nextState->EnterState(*this);
}

void StateMgrBase::Update() {
    if (m_stateMgrState == EStateMgrState::Playing && m_currentState)
        m_currentState->Update();
}

void StateMgrBase::Stop() {
    m_stateMgrState = EStateMgrState::Stop;
    m_currentState = nullptr;
}

} // namespace game
