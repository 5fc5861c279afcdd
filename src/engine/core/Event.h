#pragma once

#include "engine/core/Handler.h"
#include "engine/core/Log.h"

#include <memory>
#include <vector>

namespace engine {

/// A list of listeners, called in the order they were added. What one throws is logged and the next is called.
/// Changes made while it is being raised count from the next time.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;
    using Method = Handler<void(Args...)>;

    /// `event.Add(this, &Screen::OnClick)`; removed by the same pair, or by the death of an engine object.
    template <class T, class Class, class M>
    void Add(T* object, M Class::*method) {
        const Method handler{object, method};
        Append({handler, handler, handler.Owner()});
    }
    /// A callback that is dropped with `owner`, so it may capture it.
    void Add(Ref<Object> owner, Callback callback) { Append({std::move(callback), {}, owner}); }
    void Add(Callback callback) { Append({std::move(callback), {}, {}}); }

    template <class T, class Class, class M>
    void Remove(T* object, M Class::*method) {
        const Method handler{object, method};
        std::erase_if(Edit(), [&](const Listener& listener) { return listener.method == handler; });
    }
    void Clear() { m_listeners.reset(); }
    bool IsEmpty() const { return !m_listeners || m_listeners->empty(); }

    void Raise(Args... args) const {
        ForEach([&](const Callback& callback) { Guarded([&] { callback(args...); }); });
    }
    /// For a raiser that reports errors itself: the first one ends the round and reaches it.
    void RaiseOrThrow(Args... args) const {
        ForEach([&](const Callback& callback) { callback(args...); });
    }

private:
    template <class F>
    void ForEach(F&& call) const {
        const auto listeners = m_listeners;
        if (!listeners)
            return;
        for (const Listener& listener : *listeners) {
            if (!listener.IsOrphan())
                call(listener.callback);
        }
    }

    struct Listener {
        Callback callback;
        Method method;
        Ref<Object> owner;

        bool IsOrphan() const { return owner.Slot() != ObjectSlot{} && !owner; }
    };

    void Append(Listener listener) { Edit().push_back(std::move(listener)); }

    std::vector<Listener>& Edit() {
        if (m_listeners.use_count() != 1)
            m_listeners = std::make_shared<std::vector<Listener>>(m_listeners ? *m_listeners : std::vector<Listener>());
        std::erase_if(*m_listeners, [](const Listener& listener) { return listener.IsOrphan(); });
        return *m_listeners;
    }

    std::shared_ptr<std::vector<Listener>> m_listeners;
};

} // namespace engine
