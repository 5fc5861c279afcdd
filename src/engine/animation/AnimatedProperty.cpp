/*
 * Finds a property of an object and hands it out as a component with two plain functions that read
 * and write it as a `Vec4`. `Pack` and `Unpack` convert between that form and the property's own
 * type, the templates make the functions from getters and setters, and `Find` walks the provider
 * table in order. The functions made by the templates cast their argument unchecked to the
 * component type they were made for, so they must be called with the target found beside them.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

Vec4 Pack(float value) {
    return Vec4(value);
}
Vec4 Pack(Vec2 value) {
    return {value, 0, 0};
}
Vec4 Pack(Vec3 value) {
    return {value, 0};
}
Vec4 Pack(Quat value) {
    return ToVec4(value);
}
Vec4 Pack(Color value) {
    return value.ToVec4();
}

// A float is taken from `x` alone, whatever the other three numbers hold.
void Unpack(Vec4 packed, float& value) {
    value = packed.x;
}
void Unpack(Vec4 packed, Vec2& value) {
    value = packed;
}
void Unpack(Vec4 packed, Vec3& value) {
    value = packed;
}
void Unpack(Vec4 packed, Quat& value) {
    value = ToQuat(packed);
}
void Unpack(Vec4 packed, Color& value) {
    value = Color::From(packed);
}

/// The property that a getter and a setter of `T` make.
template <class T, auto Get, auto Set>
AnimatedProperty Through(GameObject& object) {
    // Without a `T` on the object the functions are still filled in but the target is null, which
    // is how `Find` tells a miss.
    return {object.GetComponent<T>(), [](Component& target) { return Pack((static_cast<T&>(target).*Get)()); },
            [](Component& target, Vec4 packed) {
                const auto current = (static_cast<T&>(target).*Get)();
                auto value = current;
                Unpack(packed, value);
                // A pose that holds still does not call the setter again, which spares whatever
                // work a change sets off.
                if (value != current)
                    (static_cast<T&>(target).*Set)(value);
            }};
}

template <class T>
AnimatedProperty AlphaOfColor(GameObject& object) {
    return {object.GetComponent<T>(), [](Component& target) { return Vec4(static_cast<T&>(target).GetColor().a); },
            [](Component& target, Vec4 alpha) {
                T& tinted = static_cast<T&>(target);
                // Red, green and blue stay as they are. The alpha is clamped because an ease may
                // overshoot: 1.1 is set as 1.
                tinted.SetColor(tinted.GetColor().WithAlpha(Clamp01(alpha.x)));
            }};
}

// An object is not a component, so its transform stands in as the target. The flag is the object's
// own, whatever its parents are, and a number from 0.5 up switches it on.
AnimatedProperty ActiveFlag(GameObject& object) {
    return {&object.GetTransform(), [](Component& target) { return Vec4(target.Owner().ActiveSelf() ? 1.f : 0.f); },
            [](Component& target, Vec4 on) { target.Owner().SetActive(on.x >= 0.5f); }};
}

struct Provider {
    EAnimatedProperty property;
    AnimatedProperty (*find)(GameObject&);
};

using enum EAnimatedProperty;

/// Of those for one property, the first whose component the object has is taken.
constexpr Provider kProviders[] = {
    {position, Through<RectTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>},
    {position, Through<Transform, &Transform::LocalPosition, &Transform::SetLocalPosition>},
    {rotation, Through<Transform, &Transform::LocalRotation, &Transform::SetLocalRotation>},
    {scale, Through<Transform, &Transform::LocalScale, &Transform::SetLocalScale>},
    {active, ActiveFlag},
    {size, Through<RectTransform, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta>},
    {color, Through<Graphic, &Graphic::GetColor, &Graphic::SetColor>},
    {color, Through<Renderer, &Renderer::GetColor, &Renderer::SetColor>},
    {alpha, Through<CanvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha>},
    {alpha, AlphaOfColor<Graphic>},
    {alpha, AlphaOfColor<Renderer>},
    {fill, Through<Image, &Image::FillAmount, &Image::SetFillAmount>},
    {fieldOfView, Through<Camera, &Camera::FieldOfView, &Camera::SetFieldOfView>},
};

} // namespace

AnimatedProperty AnimatedProperty::Find(GameObject& object, EAnimatedProperty property) {
    for (const Provider& provider : kProviders) {
        if (provider.property != property)
            continue;
        // An object with a `RectTransform` gets its anchored position for `position`; for another
        // the first row yields no target and the loop goes on to the local position.
        if (const AnimatedProperty found = provider.find(object); found.target)
            return found;
    }
    return {};
}

} // namespace engine
