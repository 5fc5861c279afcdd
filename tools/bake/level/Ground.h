#pragma once

#include "bake/level/Layout.h"

namespace bake {

/// Adds the meshes that all levels of a theme share: a tile of its ground and the pieces of its road.
void BakeThemeGround(Bakery& bakery, const std::string& name, const Value& theme);

/// The scene objects of a level's patches, road, sea and ground. Adds the meshes that are the level's own.
Value LayGround(Bakery& bakery, const Level& level);

} // namespace bake
