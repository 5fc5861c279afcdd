#pragma once

#include "engine/core/Handler.h"
#include "foundation/Engine.h"
#include "framework/root/EGameStateType.h"

#include <atomic>
#include <memory>
#include <vector>

namespace game {

/// The listeners of one kind of state change; they receive the new state, then the old one. Subscribing and
/// unsubscribing put a changed copy of the list in place with a compare-and-swap, retried until no other thread came
/// in between, so they are safe from any thread. A raise, on the main thread, calls the list as it then stands; a
/// method of an engine object that is gone is not called.
class GameStateChangeEvent {
public:
    using GameStateChangeEventHandler = Handler<void(EGameStateType newState, EGameStateType oldState)>;
    using Callback = std::function<void(EGameStateType newState, EGameStateType oldState)>;

    /// Removed by the same pair.
    template <class T, class Class, class M>
    void Add(T* object, M Class::*method) {
        const GameStateChangeEventHandler handler{object, method};
        Change([&](List& list) { list.push_back({handler, handler}); });
    }
    void Add(const Callback& callback) {
        // Copied, not moved: a change that another thread came in between is made again.
        Change([&](List& list) { list.push_back({callback, {}}); });
    }
    template <class T, class Class, class M>
    void Remove(T* object, M Class::*method) {
        const GameStateChangeEventHandler handler{object, method};
        Change(
            [&](List& list) { std::erase_if(list, [&](const Listener& entry) { return entry.method == handler; }); });
    }
    /// The first listener that throws ends the round, and the raiser reports it.
    void RaiseOrThrow(EGameStateType newState, EGameStateType oldState) const;

private:
    struct Listener {
        Callback callback;
        GameStateChangeEventHandler method; ///< What removes it; empty for a plain callback.
    };
    using List = std::vector<Listener>;

    void Change(const std::function<void(List&)>& edit);

    std::atomic<std::shared_ptr<const List>> m_listeners{std::make_shared<const List>()};
};

} // namespace game
