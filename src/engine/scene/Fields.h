#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

/// Lists the fields of a component that content may set and that a copy takes over; it goes last in the class.
/// `m_speed` is authored as `speed`. A field can be a bool, number, text, described enumeration, vector, rotation
/// (as Euler angles), colour or `Ref`; a struct listed with BOOST_DESCRIBE_STRUCT; a type with `Read(const Value&)`,
/// or with `Read(const Value&, GameObject* origin)` and `Remap(const CopyMap&)` when it holds references; or a
/// std::vector, std::optional or std::map of those.
#define AUTHORED_FIELDS(Class, Base, ...)                                                                              \
public:                                                                                                                \
    using Authored = Class;                                                                                            \
    using AuthoredBase = Base;                                                                                         \
    BOOST_DESCRIBE_CLASS(Class, (), (), (), (__VA_ARGS__))

namespace engine {

class Component;
class GameObject;

/// From the instance id of each object and component that was copied to its copy.
using CopyMap = std::unordered_map<int, Object*>;

void ReadField(bool& field, const Value& value, GameObject* origin = nullptr);
void ReadField(std::string& field, const Value& value, GameObject* origin = nullptr);
void ReadField(Value& field, const Value& value, GameObject* origin = nullptr);
/// A vector is a list, or one number for all its coordinates.
void ReadField(Vec2& field, const Value& value, GameObject* origin = nullptr);
void ReadField(Vec3& field, const Value& value, GameObject* origin = nullptr);
void ReadField(Vec4& field, const Value& value, GameObject* origin = nullptr);
void ReadField(Quat& field, const Value& value, GameObject* origin = nullptr);
/// A name from the settings, RRGGBB or RRGGBBAA; [colour, alpha]; or three or four channels.
void ReadField(Color& field, const Value& value, GameObject* origin = nullptr);
/// [left, bottom, right, top].
void ReadField(Rect& field, const Value& value, GameObject* origin = nullptr);
/// `origin` is the object from which references to other objects are looked up.
template <class T>
void ReadField(T& field, const Value& value, GameObject* origin = nullptr);

/// `Read<Vec3>(entry["position"])`; `fallback` when the value is null.
template <class T>
T Read(const Value& value, T fallback = T()) {
    if (!value.IsNull())
        ReadField(fallback, value);
    return fallback;
}

Value ToValue(Vec2 v);
Value ToValue(Vec3 v);
Value ToValue(Color color);

namespace fields {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_any_access>;

constexpr std::string_view KeyOf(std::string_view member) {
    return member.starts_with("m_") ? member.substr(2) : member;
}

struct Wanted {
    const std::type_info& type;
    bool isSceneObject;
    bool (*matches)(Object&);
};

/// The object, component or asset that `value` names; null for a null value.
Object* Resolve(const Value& value, GameObject* origin, const Wanted& wanted);

/// Reads the member that `entry` names; false when `T` itself lists none of that name.
template <Described T>
bool ReadMember(T& record, const Value::Entry& entry, GameObject* origin) {
    bool found = false;
    boost::mp11::mp_for_each<Members<T>>([&](auto member) {
        if (KeyOf(member.name) != entry.key)
            return;
        ReadField(record.*member.pointer, entry.value, origin);
        found = true;
    });
    return found;
}

[[noreturn]] void FailUnknown(const Value::Entry& entry, const std::type_info& owner);
[[noreturn]] void FailNotA(const Value& value, const std::type_info& type);

/// Points the references in `field` that lead into the copied hierarchy at their copies.
template <class T>
void Remap(T& field, const CopyMap& copies) {
    if constexpr (kIs<T, Ref>) {
        const Object* target = Object::Find(field.Slot());
        if (const auto copy = target ? copies.find(target->InstanceId()) : copies.end(); copy != copies.end())
            field = static_cast<typename T::Target*>(copy->second);
    } else if constexpr (kIs<T, std::vector>) {
        if constexpr (std::is_class_v<typename T::value_type>) {
            for (auto& item : field)
                Remap(item, copies);
        }
    } else if constexpr (kIs<T, std::map>) {
        for (auto& item : field)
            Remap(item.second, copies);
    } else if constexpr (kIs<T, std::optional>) {
        if (field)
            Remap(*field, copies);
    } else if constexpr (requires { field.Remap(copies); }) {
        field.Remap(copies);
    } else if constexpr (Described<T>) {
        boost::mp11::mp_for_each<Members<T>>([&](auto member) { Remap(field.*member.pointer, copies); });
    }
}

template <class T>
T ReadEnum(const Value& value) {
    if (value.IsNumber())
        return static_cast<T>(value.AsInt());
    if constexpr (DescribedEnum<T>) {
        if (const std::optional<T> named = ParseEnum<T>(value.AsText()))
            return *named;
    }
    FailNotA(value, typeid(T));
}

} // namespace fields

template <class T>
void ReadField(T& field, const Value& value, GameObject* origin) {
    using namespace fields;
    if constexpr (std::is_integral_v<T>) {
        if (!std::in_range<T>(value.AsInt64()))
            FailNotA(value, typeid(T));
        field = static_cast<T>(value.AsInt64());
    } else if constexpr (std::is_floating_point_v<T>) {
        field = static_cast<T>(value.AsDouble());
    } else if constexpr (std::is_enum_v<T>) {
        field = ReadEnum<T>(value);
    } else if constexpr (kIs<T, Ref>) {
        using Target = typename T::Target;
        const Wanted wanted{typeid(Target), std::is_base_of_v<Component, Target> || std::is_same_v<Target, GameObject>,
                            [](Object& object) { return dynamic_cast<Target*>(&object) != nullptr; }};
        field = static_cast<Target*>(Resolve(value, origin, wanted));
    } else if constexpr (kIs<T, std::vector>) {
        field.clear();
        for (const Value& item : value.Items()) {
            typename T::value_type element{};
            ReadField(element, item, origin);
            field.push_back(std::move(element));
        }
    } else if constexpr (kIs<T, std::map>) {
        field.clear();
        for (const auto& [key, item] : value.Entries())
            ReadField(field[Read<typename T::key_type>(Value(key).SetPlace(item.Place()))], item, origin);
    } else if constexpr (kIs<T, std::optional>) {
        field.reset();
        if (!value.IsNull())
            ReadField(field.emplace(), value, origin);
    } else if constexpr (requires { field.Read(value, origin); }) {
        field.Read(value, origin);
    } else if constexpr (requires { field.Read(value); }) {
        field.Read(value);
    } else {
        static_assert(Described<T>, "This type cannot be authored: see AUTHORED_FIELDS.");
        for (const Value::Entry& entry : value.Entries()) {
            if (!ReadMember(field, entry, origin))
                FailUnknown(entry, typeid(T));
        }
    }
}

} // namespace engine
