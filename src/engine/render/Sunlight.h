#pragma once

#include "engine/render/View.h"

namespace engine {

/// Where the light of a view comes from; both point toward the light.
struct Sunlight {
    Vec3 sun;
    Vec3 fill; ///< A weak light on upright faces, so that the shaded sides of a thing differ.

    /// Outdoors the light is fixed in the world; elsewhere it comes over the viewer's shoulder.
    static Sunlight Of(const View& view);

    /// From the top of a box to where that casts its shadow on the ground.
    Vec3 ShadowReach(const Bounds& box) const;
    /// The projection of a square shadow map that covers the ground in sight. It moves in whole texels, so that
    /// the edges of shadows stay put while the camera travels.
    Mat4 ShadowProjection(const View& view, int mapSize) const;
};

} // namespace engine
