#pragma once

#include "bake/level/Layout.h"

namespace bake {

/// The shared controllers, with the level's route, loot and people below them.
Value LevelControllers(const Level& level);

/// One object for each prop.
Value LevelScenery(const Level& level);

} // namespace bake
