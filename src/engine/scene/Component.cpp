/*
 * Keeps the registry that maps names to component types, and defines the Component members that
 * need the owner, Lifecycle or Routines.
 */
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

std::map<std::string, const ComponentType*, std::less<>>& TypesByName() {
    // A local static exists from the first call, so registration works even during static
    // initialisation.
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

} // namespace

const std::string& Component::Name() const {
    return m_owner->Name();
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_created)
        Lifecycle::RefreshEnabled(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Routines::Start(this, std::move(routine));
}

void RegisterComponentType(const ComponentType& type) {
    // Registering the same class again changes nothing, while a second class of that name throws.
    // The map keeps the pointer, so the type must outlive it.
    const auto [entry, added] = TypesByName().emplace(TypeName(type.type), &type);
    if (!added && entry->second->type != type.type)
        throw std::logic_error("two component types are called " + entry->first);
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto entry = TypesByName().find(name);
    return entry == TypesByName().end() ? nullptr : entry->second;
}

} // namespace engine
