#pragma once

#include "framework/events/SysEventData.h"

#include <memory>

namespace game {

/// A plain object that listens to the entries of its event map for as long as it lives.
/// It must not be destroyed during a dispatch that has yet to reach it.
class ClassEventBase {
public:
    /// Makes a `T` and registers its map, which a base's constructor cannot ask for.
    template <class T, class... Args>
    static std::unique_ptr<T> Create(Args&&... arguments) {
        auto object = std::make_unique<T>(std::forward<Args>(arguments)...);
        static_cast<ClassEventBase&>(*object).Listen();
        return object;
    }

    ClassEventBase(const ClassEventBase&) = delete;
    ClassEventBase& operator=(const ClassEventBase&) = delete;
    virtual ~ClassEventBase() { DetachListeners(m_registered); }

protected:
    ClassEventBase() = default;
    virtual EventMap GetUIEventMap() { return {}; }

private:
    void Listen();

    EventMap m_registered;
};

} // namespace game
