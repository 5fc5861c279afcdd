// The half of GameRoot that switches between game states.

#include "foundation/logging/Debugger.h"
#include "framework/root/GameRoot.h"

#include <algorithm>

namespace game {
namespace {

/// Runs one step of a switch. `failure` takes the error as {0} and the system's name as {1}.
void TryStep(std::string_view failure, std::string_view system, const std::function<void()>& step) {
    // A failing step is logged and the switch goes on with the next one.
    try {
        step();
    } catch (const std::exception& error) {
        Debugger::Log(failure, Describe(error), system);
    }
}

Routine Enter(Ref<GameSystem> system) {
    Debugger::Log("{0} SysEnter Start", system->Name());
    try {
        if (system->_SysEnter())
            co_await system->SysEnterCo();
    } catch (const std::exception& error) {
        Debugger::Log("Exception in {1}'s SysEnter: {0}", Describe(error), system->Name());
    }
    // Reached even after a failed enter, so a system that threw is finished like the others.
    system->_EnterFinish();
}

} // namespace

GameStateChangeEvent& GameRoot::OnPreStateChange() {
    static GameStateChangeEvent event;
    return event;
}

GameStateChangeEvent& GameRoot::OnStateChange() {
    static GameStateChangeEvent event;
    return event;
}

GameStateChangeEvent& GameRoot::OnPostStateChange() {
    static GameStateChangeEvent event;
    return event;
}

void GameRoot::_SwitchToState(EGameStateType newState) {
    m_switchQueue.push(newState);
    // A request made during a switch, even from one of its events, only joins the queue; the
    // running loop picks it up.
    if (!m_running)
        StartRoutine(HandleSwitchQueue());
}

Routine GameRoot::HandleSwitchQueue() {
    m_running = true;
    while (!m_switchQueue.empty()) {
        const EGameStateType newState = m_switchQueue.front();
        m_switchQueue.pop();
        try {
            // An exception that gets out of here abandons this one switch, leaves `m_oldState` as
            // it was and lets the queue go on.
            co_await _SwitchToStateCo(newState);
        } catch (const std::exception& error) {
            Debugger::LogError("Exception in SwitchToStateCo {1}: {0}", Describe(error), newState);
        }
    }
    m_running = false;
}

Routine GameRoot::_SwitchToStateCo(EGameStateType newState) {
    // Compared when the switch starts, not when it was requested: if A is queued twice from B, the
    // second finds A current and does nothing.
    if (m_oldState == newState) {
        Debugger::LogWarning("SwitchState oldState == newState: {0}", newState);
        co_return;
    }
    Debugger::Log("Begin: SwitchToStateCo {0}", newState);
    // A state that the tree does not hold throws here, before any listener or system has been
    // touched.
    const GameStatePath& oldPath = Config().PathTo(m_oldState);
    const GameStatePath& newPath = Config().PathTo(newState);
    TryStep("Exception in OnPreStateChange: {0}", {}, [&] { OnPreStateChange().RaiseOrThrow(newState, m_oldState); });

    // Only what lies below the deepest shared state changes: left from the bottom up, entered from the top down.
    const auto fork = std::ranges::mismatch(oldPath, newPath);
    // From path R, A, B to R, A, C the fork is at B and C, so only C is entered. When the target
    // is an ancestor of the current state, nothing is entered.
    const GameStatePath enteredStates(fork.in2, newPath.end());
    // Runs from the end of the old path back to the fork: from R, A, B to R it leaves B and then
    // A. Systems within one state keep their listed order.
    const Systems leaving = SystemsOf({oldPath.rbegin(), std::reverse_iterator(fork.in1)});
    // Both lists are resolved before anything is left, so an unregistered system stops the switch
    // while the old systems are still entered.
    const Systems entering = SystemsOf(enteredStates);

    // This may wait, and the old systems stay entered meanwhile. A throw here ends the switch
    // before any of them has been left.
    co_await ReadySystems(entering);
    LeaveSystems(leaving);
    TryStep("Exception in OnStateChange: {0}", {}, [&] { OnStateChange().RaiseOrThrow(newState, m_oldState); });
    co_await EnterStates(enteredStates);
    // The last call to the systems left above, held back until the new ones have been entered.
    for (const Ref<GameSystem>& system : leaving)
        system->SysLastLeave();
    for (const Ref<GameSystem>& system : entering)
        TryStep("Exception in OnStateChangeFinish: {0}", {}, [&] { system->OnStateChangeFinish(); });

    // From here on `CurState` reports the new state. The old one has moved to `m_preState`, so the
    // last event takes it from there.
    m_preState = std::exchange(m_oldState, newState);
    TryStep("Exception in OnPostStateChange: {0}", {}, [&] { OnPostStateChange().RaiseOrThrow(newState, m_preState); });
    Debugger::Log("End: SwitchToStateCo {0}", newState);
}

GameRoot::Systems GameRoot::SystemsOf(const GameStatePath& states) const {
    Systems systems;
    for (const GameState* state : states) {
        for (const std::type_info& type : state->m_systems) {
            if (!_HaveSystemRegisted(type))
                throw std::logic_error(Format("SystemMap.ContainsKey({0}) == false", TypeName(type)));
            systems.push_back(_GetGameSystem(type));
        }
    }
    return systems;
}

Routine GameRoot::ReadySystems(Systems systems) {
    for (const Ref<GameSystem>& system : systems) {
        if (!system->SysNeedReady())
            continue;
        Debugger::Log("{0} SysEnter Ready", system->Name());
        co_await system->SysReadyCo();
    }
    Debugger::Log("SysEnter SysReadyFinish");
}

void GameRoot::LeaveSystems(const Systems& systems) {
    for (const Ref<GameSystem>& system : systems) {
        Debugger::Log("Leave System {0}", system->Name());
        TryStep("Exception in {1}'s SysLeave: {0}", system->Name(), [&] { system->_SysLeave(); });
    }
    Debugger::Log("Leave System Finish");
}

Routine GameRoot::EnterStates(GameStatePath states) {
    Debugger::Log("Start EnterSystem");
    // All systems are told their state before the first one enters, since entering may wait.
    for (const GameState* state : states) {
        for (const std::type_info& type : state->m_systems)
            _GetGameSystem(type)->SetEnableInState(state->m_stateType);
    }
    const Systems systems = SystemsOf(states);
    // One at a time: a system that waits while entering holds up those after it.
    for (const Ref<GameSystem>& system : systems)
        co_await Enter(system);
}

} // namespace game
