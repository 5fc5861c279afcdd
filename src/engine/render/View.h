#pragma once

#include "engine/core/Math.h"

#include <array>

namespace engine {

/// One way of looking at things, fixed for the length of a draw.
struct View {
    Mat4 worldToView{1};
    Mat4 projection{1};
    Vec2 size{1}; ///< In pixels.
    bool outdoors = false;

    /// Looks at screen pixels, with room in depth for models.
    static View Overlay(Vec2 size);

    Mat4 WorldToClip() const { return projection * worldToView; }
    Quat Rotation() const { return glm::quat_cast(glm::transpose(glm::mat3(worldToView))); }
    Vec3 Eye() const { return Rotation() * -Vec3(worldToView[3]); }
    bool Orthographic() const { return projection[3][3] == 1; }
    /// The world point at normalised device coordinates: -1 to 1 on each axis, z from the near to the far plane.
    Vec3 Unproject(Vec3 device) const;
};

/// The space that a view sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// Whether a box may be seen anywhere on its way from where it is to `sweep` further on.
    bool Touches(const Bounds& box, Vec3 sweep = Vec3(0)) const;

private:
    std::array<Vec4, 6> m_planes;
};

} // namespace engine
