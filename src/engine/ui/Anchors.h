#pragma once

#include "engine/core/Math.h"
#include "engine/core/Value.h"

namespace engine {

/// A part of a rectangle, in fractions of it from the bottom left. Authored as [left, bottom, right, top] or by name:
/// the points `center`, `top`, `bottomLeft` and so on; the sides `topEdge`, `bottomEdge`, `leftEdge`, `rightEdge`;
/// the middle lines `row` and `column`; and `fill`.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchors Fill() { return {Vec2(0), Vec2(1)}; }
    static Anchors At(Vec2 point) { return {point, point}; }

    Vec2 Middle() const { return (min + max) * 0.5f; }
    bool operator==(const Anchors&) const = default;
    void Read(const Value& value);
};

/// `rect` drawn in by (left, bottom, right, top).
inline Rect Inset(const Rect& rect, Vec4 by) {
    return {rect.min + Vec2(by.x, by.y), rect.max - Vec2(by.z, by.w)};
}

/// The part of `rect` between two fractions of it.
inline Rect PartOf(const Rect& rect, Vec2 from, Vec2 to) {
    return {rect.min + rect.Size() * from, rect.min + rect.Size() * to};
}

} // namespace engine
