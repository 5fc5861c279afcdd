#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {

/// What the engine knows of a component class. All of it follows from the class's AUTHORED_FIELDS.
struct ComponentType {
    const std::type_info& type;
    std::unique_ptr<Component> (*create)();
    /// False when the class has no such field.
    bool (*readField)(Component& component, const Value::Entry& field);
    void (*copyFields)(Component& copy, const Component& source, const CopyMap& copies);
    /// Only components that override a step are visited for it.
    bool hasFirstFrameStep, hasFixedStep, hasFrameStep, hasLateStep;
};

namespace fields {

template <class T>
bool ReadAuthored(Component& component, const Value::Entry& field) {
    if (ReadMember(static_cast<T&>(component), field, &component.Owner()))
        return true;
    if constexpr (std::is_void_v<typename T::AuthoredBase>)
        return false;
    else
        return ReadAuthored<typename T::AuthoredBase::Authored>(component, field);
}

template <class T>
void CopyAuthored(Component& copy, const Component& source, const CopyMap& copies) {
    if constexpr (!std::is_void_v<typename T::AuthoredBase>)
        CopyAuthored<typename T::AuthoredBase::Authored>(copy, source, copies);
    boost::mp11::mp_for_each<Members<T>>([&](auto member) {
        auto& field = static_cast<T&>(copy).*member.pointer;
        field = static_cast<const T&>(source).*member.pointer;
        Remap(field, copies);
    });
}

/// A pointer to a step that no subclass has overridden.
template <class Method>
concept BaseStep = std::same_as<Method, void (Component::*)()>;

template <class T>
concept KeepsFirstFrameStep = BaseStep<decltype(&T::FirstFrameStep)>;
template <class T>
concept KeepsFixedStep = BaseStep<decltype(&T::FixedStep)>;
template <class T>
concept KeepsFrameStep = BaseStep<decltype(&T::FrameStep)>;
template <class T>
concept KeepsLateStep = BaseStep<decltype(&T::LateStep)>;

} // namespace fields

template <std::derived_from<Component> T>
const ComponentType& ComponentTypeOf() {
    using namespace fields;
    static constexpr ComponentType type{typeid(T),
                                        [] { return std::unique_ptr<Component>(new T()); },
                                        &ReadAuthored<typename T::Authored>,
                                        &CopyAuthored<typename T::Authored>,
                                        !KeepsFirstFrameStep<T>,
                                        !KeepsFixedStep<T>,
                                        !KeepsFrameStep<T>,
                                        !KeepsLateStep<T>};
    return type;
}

void RegisterComponentType(const ComponentType& type);
const ComponentType* FindComponentType(std::string_view name);

/// Lets content name these classes, each by its own name without the namespace.
template <class... Types>
void RegisterComponents() {
    (RegisterComponentType(ComponentTypeOf<Types>()), ...);
}

} // namespace engine
