/*
 * Turns content values into typed fields and finds the objects that references name. The overloads
 * here end the recursion of the ReadField template, which comes back to them for list elements and
 * struct members. Bad input is reported through Fail on the value at fault, and the code after
 * such a call relies on it not returning. References take another path: fields::Resolve chooses
 * between scene and asset lookup, then tests the result against the caller's Wanted.
 */
#include "engine/scene/Fields.h"

#include "engine/assets/Resources.h"
#include "engine/scene/ObjectLoader.h"

#include <fmt/core.h>

namespace engine {
namespace {

float ReadFinite(const Value& value) {
    if (!std::isfinite(value.AsFloat()))
        value.Fail("expected a finite number");
    return value.AsFloat();
}

template <class V>
V ReadVector(const Value& value) {
    if (value.IsNumber())
        return V(ReadFinite(value));
    // The count must match exactly: [1, 2] fails for a Vec3 rather than leaving z unset.
    if (std::ssize(value.Items()) != V::length())
        value.Fail(fmt::format("expected {} numbers", V::length()));
    V vector;
    for (int axis = 0; axis < V::length(); ++axis)
        vector[axis] = ReadFinite(value.At(axis));
    return vector;
}

Color ReadColorName(const Value& value) {
    const std::string name = value.AsText();
    const Value* named = ProjectSettings()["colors"].Find(name);
    // An entry in the settings replaces the name with its text; otherwise the name itself is
    // parsed, so hex digits need no entry. The replacement is not looked up again, so one entry
    // cannot refer to another.
    const std::optional<Color> color = Color::Parse(named ? named->AsText() : name);
    if (!color)
        value.Fail("unknown colour \"" + name + '"');
    return *color;
}

Object& RequireAsset(const Value& path) {
    try {
        return Resources::Require(path.AsText());
    } catch (const ContentError& error) {
        // Raised again through the value, so that the error belongs to the content that named the
        // asset.
        path.Fail(error.what());
    }
}

} // namespace

void ReadField(bool& field, const Value& value, GameObject*) {
    field = value.AsBool();
}

void ReadField(std::string& field, const Value& value, GameObject*) {
    field = value.IsNull() ? std::string() : value.AsText();
}

void ReadField(Value& field, const Value& value, GameObject*) {
    field = value;
}

void ReadField(Vec2& field, const Value& value, GameObject*) {
    field = ReadVector<Vec2>(value);
}

void ReadField(Vec3& field, const Value& value, GameObject*) {
    field = ReadVector<Vec3>(value);
}

void ReadField(Vec4& field, const Value& value, GameObject*) {
    field = ReadVector<Vec4>(value);
}

void ReadField(Quat& field, const Value& value, GameObject*) {
    // A single number sets all three angles: 90 is read as (90, 90, 90).
    field = FromEuler(ReadVector<Vec3>(value));
}

void ReadField(Color& field, const Value& value, GameObject*) {
    // The length picks the form: ["red", 0.5] is a name with alpha, and [1, 0, 0] gets alpha 1.
    // Any other length goes to the Vec4 reader, which rejects all but four.
    if (!value.IsList())
        field = ReadColorName(value);
    else if (value.Size() == 2)
        field = ReadColorName(value.At(0)).WithAlpha(ReadFinite(value.At(1)));
    else
        field = Color::From(value.Size() == 3 ? Vec4(ReadVector<Vec3>(value), 1) : ReadVector<Vec4>(value));
}

void ReadField(Rect& field, const Value& value, GameObject*) {
    const auto edges = ReadVector<Vec4>(value);
    field = {{edges.x, edges.y}, {edges.z, edges.w}};
}

Value ToValue(Vec2 v) {
    return Value::List({v.x, v.y});
}

Value ToValue(Vec3 v) {
    return Value::List({v.x, v.y, v.z});
}

Value ToValue(Color color) {
    return Value::List({color.r, color.g, color.b, color.a});
}

Object* fields::Resolve(const Value& value, GameObject* origin, const Wanted& wanted) {
    if (value.IsNull())
        return nullptr;
    // Scene lookup needs an origin to start from. Without one, as in Read<T>(), even a reference
    // to a scene type is looked up as an asset.
    const bool inScene = wanted.isSceneObject && origin && !value.AsText().starts_with("templates/");
    Object& named = inScene ? FindReferenced(value, *origin) : RequireAsset(value);
    if (wanted.matches(named))
        return &named;
    // Naming an object can also stand for one of its components; the first that matches is taken.
    // This comes after the direct match, so a wanted GameObject is returned as itself.
    if (const auto* object = dynamic_cast<GameObject*>(&named)) {
        for (const Ref<Component>& component : object->GetComponents<Component>()) {
            if (wanted.matches(*component))
                return component.Get();
        }
        value.Fail(fmt::format("\"{}\" has no {}", object->Path(), TypeName(wanted.type)));
    }
    FailNotA(value, wanted.type);
}

void fields::FailUnknown(const Value::Entry& entry, const std::type_info& owner) {
    entry.value.Fail(fmt::format("{} has no field \"{}\"", TypeName(owner), entry.key));
}

void fields::FailNotA(const Value& value, const std::type_info& type) {
    value.Fail(fmt::format("\"{}\" is no {}", value.AsText(), TypeName(type)));
}

} // namespace engine
