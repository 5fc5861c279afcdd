#pragma once

#include "bake/level/Layout.h"

namespace bake {

/// All that lies more than `distance` to the left of the road.
Region BeyondTheRoad(const Route& route, float distance);

/// Draws the bands of the theme's `sea` from the level's shore outward, with a wavy edge.
void DrawSea(MeshBuilder& mesh, const Level& level, const Palette& palette, float height);

} // namespace bake
