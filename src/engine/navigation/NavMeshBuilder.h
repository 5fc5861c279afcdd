#pragma once

#include "engine/core/Math.h"
#include "engine/core/Value.h"

#include <vector>

namespace engine {

/// A convex outline on the ground; its points are (x, z), in either order of turning.
using GroundOutline = std::vector<Vec2>;

/// An outline laid over the areas that closes the ground inside it, or opens it again over what was closed before.
struct GroundCover {
    GroundOutline outline;
    bool walkable = false;
};

/// The flat world that a navigation mesh is built from.
struct NavMeshPlan {
    std::vector<GroundOutline> areas;     ///< Where one can walk. They may overlap.
    std::vector<GroundCover> cover;       ///< Laid in turn, each over those before it, before the obstacles are cut.
    std::vector<GroundOutline> obstacles; ///< What is cut out of the areas.
    Vec2 home{0};                         ///< Whatever cannot be reached from here is left out.
};

/// Raise it when the builder changes, so that cached meshes are built again.
inline constexpr int kNavMeshRecipe = 4;

/// Whether `point` lies inside `outline`.
bool IsInside(const GroundOutline& outline, Vec2 point);

/// Builds the data that `NavMesh` loads. Throws `std::runtime_error` when `home` is not on walkable ground.
Value BuildNavMesh(const NavMeshPlan& plan);

} // namespace engine
