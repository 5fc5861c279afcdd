#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// What a clip can change, spelt as in content.
enum class EAnimatedProperty { position, rotation, scale, active, size, color, alpha, fill, fieldOfView };
BOOST_DESCRIBE_ENUM(EAnimatedProperty, position, rotation, scale, active, size, color, alpha, fill, fieldOfView)

/// One property of one component, as up to four numbers. A rotation is a quaternion.
struct AnimatedProperty {
    Ref<Component> target;
    Vec4 (*read)(Component& target) = nullptr;
    void (*write)(Component& target, Vec4 value) = nullptr;

    /// Without a target when no component of `object` has the property.
    static AnimatedProperty Find(GameObject& object, EAnimatedProperty property);
};

inline Vec4 ToVec4(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

inline Quat ToQuat(Vec4 v) {
    return {v.w, v.x, v.y, v.z};
}

} // namespace engine
