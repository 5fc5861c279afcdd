#pragma once

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// One listener that content gives an event: a method, by name, of an object.
struct AuthoredCall {
    Ref<GameObject> m_target;
    std::string m_method;
};
BOOST_DESCRIBE_STRUCT(AuthoredCall, (), (m_target, m_method))

/// An event whose listeners content sets, as `[{target: Door, method: Open}]`, and code may add to. A call reaches
/// the target's components as the animation event of that name (`AnimationEventReceiver`), the way the events of a
/// clip reach the methods that they name; a target that is gone is passed over. Copies share their listeners, so
/// the action of a copy is the action of the original; a copied template's event has listeners of its own.
class AuthoredEvent {
public:
    AuthoredEvent() : m_shared(std::make_shared<Shared>()) {}

    /// The listeners of code first, then the authored calls in their order. What one throws is logged.
    void Raise() const { m_shared->Raise(); }
    /// An action that raises it, equal to that of every copy.
    Handler<void()> Action() const { return {m_shared.get(), &Shared::Raise}; }
    bool IsEmpty() const { return m_shared->calls.empty() && m_shared->listeners.IsEmpty(); }

    Event<>& Listeners() { return m_shared->listeners; }
    const std::vector<AuthoredCall>& Calls() const { return m_shared->calls; }

    void Read(const Value& value, GameObject* origin);
    void Remap(const CopyMap& copies);

private:
    struct Shared {
        std::vector<AuthoredCall> calls;
        Event<> listeners;

        void Raise() const;
    };

    std::shared_ptr<Shared> m_shared;
};

} // namespace engine
