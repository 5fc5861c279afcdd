#pragma once

#include "bake/Bakery.h"

namespace bake {

/// Generates the loot templates, and makes of each file in content/levels the scene of the same name with its
/// navigation mesh and its loot file.
void BakeLevels(Bakery& bakery);

/// The same for one level, whose theme's meshes are left to `BakeLevels`.
void BakeLevel(Bakery& bakery, const std::string& name, const Value& file);

} // namespace bake
