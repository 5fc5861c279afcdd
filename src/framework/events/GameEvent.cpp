#include "framework/events/GameEvent.h"

#include <string>

namespace game {
namespace {

/// Listeners ask for a text as a `std::string`, also when the raiser wrote a literal.
std::any Owned(std::any parameter) {
    if (const auto* literal = std::any_cast<const char*>(&parameter))
        return std::string(*literal);
    return parameter;
}

} // namespace

std::shared_ptr<const IEvent> IEvent::Keep() const {
    std::shared_ptr<const IEvent> shared = weak_from_this().lock();
    return shared ? shared : Copy();
}

GameEvent::GameEvent(int key, std::any param1, std::any param2)
    : m_key(key), m_param1(Owned(std::move(param1))), m_param2(Owned(std::move(param2))) {}

GameEvent::GameEvent(EEventType key, std::any param1, std::any param2)
    : GameEvent(static_cast<int>(key), std::move(param1), std::move(param2)) {}

} // namespace game
