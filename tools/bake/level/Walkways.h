#pragma once

#include "bake/level/Layout.h"
#include "engine/navigation/NavMesh.h"

namespace bake {

/// The data of a level's navigation mesh: a broad strip along the route, without the solid scenery. Slow, and so
/// cached. May be called from any thread.
Value BuildWalkways(const Bakery& bakery, const Level& level);

/// Places beyond the near pavement, out of the picture and out of deep water, for a level that names no escape points.
std::vector<Spot> DefaultEscapes(const Level& level, const NavMesh& mesh);

} // namespace bake
