/*
 * Reads the authored calls of an event and sends each to its target as an animation event.
 */
#include "engine/animation/AuthoredEvent.h"

#include "engine/animation/AnimationEvent.h"

namespace engine {

void AuthoredEvent::Read(const Value& value, GameObject* origin) {
    m_shared = std::make_shared<Shared>();
    ReadField(m_shared->calls, value, origin);
}

void AuthoredEvent::Remap(const CopyMap& copies) {
    // Copies share their calls, so this one gets its own before remapping; otherwise the
    // original's targets would change too.
    m_shared = std::make_shared<Shared>(*m_shared);
    fields::Remap(m_shared->calls, copies);
}

void AuthoredEvent::Shared::Raise() const {
    listeners.Raise();
    for (const AuthoredCall& call : calls) {
        if (call.m_target)
            SendAnimationEvent(*call.m_target, {call.m_method});
    }
}

} // namespace engine
