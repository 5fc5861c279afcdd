#pragma once

#include "engine/navigation/NavMeshBuilder.h"

/// Convex shapes on the ground. A `Vec2` here is (x, z).
namespace bake {

using namespace engine;
using Outline = GroundOutline;

inline Vec3 Lifted(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

inline Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

/// `vector` turned as an object is by that yaw.
Vec2 Turned(Vec2 vector, float degrees);
/// The yaw that takes +Z to `direction`.
float YawOf(Vec2 direction);

/// The rectangle from `center - a - b` to `center + a + b`.
Outline Rectangle(Vec2 center, Vec2 a, Vec2 b);
Outline ConvexHull(std::vector<Vec2> points);
/// All that `outline` covers on its way along `shift`.
Outline Swept(const Outline& outline, Vec2 shift);
Outline Grown(const Outline& outline, float margin);

Rect BoundsOf(const Outline& outline);
bool Overlap(const Outline& a, const Outline& b);

/// Any number of outlines, which may overlap.
class Region {
public:
    void Add(Outline outline);
    bool Touches(const Outline& outline) const;
    bool Contains(Vec2 point) const { return Touches({point}); }
    const Rect& Bounds() const { return m_bounds; }

private:
    std::vector<std::pair<Rect, Outline>> m_parts;
    Rect m_bounds{Vec2(INFINITY), Vec2(-INFINITY)};
};

} // namespace bake
