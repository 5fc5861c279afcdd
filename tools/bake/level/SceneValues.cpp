/*
 * Builds the `Value` trees of scene objects. `Posed` and `Within` turn world frames into positions
 * and yaws relative to a parent, and vectors are rounded on the way out.
 */
#include "bake/level/SceneValues.h"

namespace bake {

Value Rounded(Vec3 vector) {
    // 0.1 becomes 26 / 256 = 0.1015625. Adding 0 turns -0 into 0.
    return ToValue(glm::round(vector * 256.f) / 256.f + 0.f);
}

Value Marker(std::string name, Vec3 position, std::string_view component) {
    Value marker = Value::Map({{"name", std::move(name)}, {"position", Rounded(position)}});
    if (!component.empty())
        marker.Set(component, Value::Map());
    return marker;
}

Value Posed(Value object, std::string name, const Frame& frame, const Frame& parent) {
    object.Set("name", std::move(name));
    object.Set("position", Rounded(Within(parent, frame.origin, frame.height)));
    object.Set("rotation", Rounded(kUp * (frame.Yaw() - parent.Yaw())));
    return object;
}

Value Posed(Value object, std::string name, const Frame& frame) {
    // This parent has its origin at zero and a yaw of 0, so the pose stays in world terms.
    return Posed(std::move(object), std::move(name), frame, Frame::Facing({0, 0}, {0, 1}));
}

Vec3 Within(const Frame& parent, Vec2 point, float height) {
    return Lifted(Turned(point - parent.origin, -parent.Yaw()), height - parent.height);
}

Value MeshObject(const std::string& mesh, std::string_view material) {
    return Value::Map({{"MeshRenderer", Value::Map({{"mesh", mesh}, {"material", material}})}});
}

} // namespace bake
