#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace engine {

template <class Signature>
class Handler;

/// An object and one of its methods, or a plain function: a callback that compares equal to its twin.
/// `Handler<void()>{this, &Bomb::Explode}`. One whose object is a destroyed engine object does nothing.
template <class R, class... Args>
class Handler<R(Args...)> {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    Handler(R (*function)(Args...)) {
        if (!function)
            return;
        Store(function);
        m_invoke = [](const Handler& self, Args... args) -> R {
            return self.Stored<R (*)(Args...)>()(std::forward<Args>(args)...);
        };
    }

    template <class T, class Class, class Method>
    requires std::is_invocable_r_v<R, Method Class::*, T*, Args...> Handler(T* object, Method Class::*method)
        : m_object(static_cast<Class*>(object)) {
        if constexpr (std::is_base_of_v<Object, T>)
            m_owner = static_cast<Object*>(object);
        Store(method);
        m_invoke = [](const Handler& self, Args... args) -> R {
            return static_cast<R>(std::invoke(self.Stored<Method Class::*>(), static_cast<Class*>(self.m_object),
                                              std::forward<Args>(args)...));
        };
    }

    explicit operator bool() const { return m_invoke != nullptr; }
    /// Set, and not bound to an engine object that is gone.
    bool IsAlive() const { return m_invoke && (m_owner.Slot() == ObjectSlot{} || m_owner); }
    /// The engine object it is bound to, if any.
    Ref<Object> Owner() const { return m_owner; }

    R operator()(Args... args) const { return IsAlive() ? m_invoke(*this, std::forward<Args>(args)...) : R(); }

    bool operator==(const Handler& other) const {
        return m_object == other.m_object && m_owner == other.m_owner && m_callee == other.m_callee;
    }

private:
    template <class Callee>
    void Store(Callee callee) {
        static_assert(sizeof callee <= sizeof m_callee);
        std::memcpy(m_callee.data(), &callee, sizeof callee);
    }
    template <class Callee>
    Callee Stored() const {
        Callee callee;
        std::memcpy(&callee, m_callee.data(), sizeof callee);
        return callee;
    }

    void* m_object = nullptr;
    Ref<Object> m_owner;
    std::array<std::byte, 2 * sizeof(void*)> m_callee{};
    R (*m_invoke)(const Handler&, Args...) = nullptr;
};

} // namespace engine
