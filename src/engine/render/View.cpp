/*
 * Does the geometry of a view: a pixel-space projection, the way back from the screen to the
 * world, and a test for what is in sight. Frustum takes six inward-facing planes from a matrix,
 * and Touches measures boxes against them. Unproject relies on worldToView being only a rotation
 * and a move.
 */
#include "engine/render/View.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

View View::Overlay(Vec2 size) {
    constexpr float kDepth = 4000;
    return {.projection = glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -kDepth, kDepth), .size = size};
}

Vec3 View::Unproject(Vec3 device) const {
    const Vec4 seen = glm::inverse(projection) * Vec4(device, 1);
    return Eye() + Rotation() * (Vec3(seen) / seen.w);
}

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside when -w <= axis <= w, which gives two planes per axis.
        m_planes[2 * axis] = rows[3] + rows[axis];
        m_planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box, Vec3 sweep) const {
    const Vec3 center = box.Center();
    const Vec3 extents = box.Size() / 2.f;
    return !box.IsEmpty() && std::ranges::all_of(m_planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // The box's half-size along the normal, plus the sweep where it heads inward: half-size 1
        // and sweep 3 along the normal reach 4.
        const float reach = glm::dot(glm::abs(normal), extents) + std::max(glm::dot(normal, sweep), 0.f);
        return glm::dot(normal, center) + plane.w + reach >= 0;
    });
}

} // namespace engine
