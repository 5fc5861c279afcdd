#pragma once

#include "framework/helpers/Callbacks.h"

#include <vector>

namespace game {

enum class EZK2MouseState { Normal, Drag, Press, DoubleFinger };

class ZK2MouseState;

struct ZK2MouseCondition {
    EZK2MouseState m_targetState;

    bool CheckChangeState(EZK2MouseState curState) const { return curState == m_targetState; }
};

/// A way out of a gesture state.
struct ZK2MouseChangeState {
    ZK2MouseCondition m_condition;
    ZK2MouseState* m_nextState;
    std::function<void()> m_exitAction; ///< Runs before the state changes.
};

/// One state of `MouseEventMgr`'s gesture machine.
class ZK2MouseState {
public:
    using Callback = std::function<void()>;

    explicit ZK2MouseState(EZK2MouseState mouseState, Callback enter = {}, Callback update = {}, Callback exit = {})
        : m_mouseState(mouseState), m_enter(std::move(enter)), m_update(std::move(update)), m_exit(std::move(exit)) {}
    virtual ~ZK2MouseState() = default;

    virtual void Enter() { CallIfSet(m_enter); }
    virtual void Update() { CallIfSet(m_update); }
    virtual void Exit() { CallIfSet(m_exit); }

    /// Adds a transition that is taken when `next` is asked for.
    ZK2MouseState& To(ZK2MouseState& next, Callback exitAction) {
        m_changeState.push_back({{next.m_mouseState}, &next, std::move(exitAction)});
        return *this;
    }

    EZK2MouseState Kind() const { return m_mouseState; }
    const std::vector<ZK2MouseChangeState>& Transitions() const { return m_changeState; }

private:
    EZK2MouseState m_mouseState;
    std::vector<ZK2MouseChangeState> m_changeState;
    Callback m_enter;
    Callback m_update;
    Callback m_exit;
};

} // namespace game
