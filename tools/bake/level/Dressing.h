#pragma once

#include "bake/level/Layout.h"

namespace bake {

/// Fills what the camera can see with the theme's `rows` and `scatter`. They keep off the road, the loot field, the
/// fever lines and whatever the level has placed itself, and hide none of those.
void Dress(Level& level, const LevelKit& kit);

} // namespace bake
