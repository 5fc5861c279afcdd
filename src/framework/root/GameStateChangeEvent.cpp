/*
 * Calls listeners from a list that is not edited in place: each subscription change edits a copy
 * and swaps it in.
 */
#include "framework/root/GameStateChangeEvent.h"

namespace game {

void GameStateChangeEvent::RaiseOrThrow(EGameStateType newState, EGameStateType oldState) const {
    // Holding this pointer keeps the list alive, so a listener may unsubscribe mid-round without
    // upsetting the loop.
    const std::shared_ptr<const List> listeners = m_listeners.load();
    for (const Listener& listener : *listeners)
        listener.callback(newState, oldState);
}

void GameStateChangeEvent::Change(const std::function<void(List&)>& edit) {
    std::shared_ptr<const List> seen = m_listeners.load();
    std::shared_ptr<const List> changed;
    do {
        // A failed exchange puts the newest list in `seen`, so `edit` may run several times, each
        // time on a fresh copy.
        auto copy = std::make_shared<List>(*seen);
        edit(*copy);
        changed = std::move(copy);
    } while (!m_listeners.compare_exchange_weak(seen, changed));
}

} // namespace game
