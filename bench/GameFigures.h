#pragma once

#include "engine/core/Value.h"

#include <string>

/// The whole game's figures, each measured in a process of its own, since the game starts once in a process.
namespace bench {

/// Runs the figure of that name in this process and returns what it measured; throws for an unknown name.
engine::Value MeasureGame(const std::string& figure);

} // namespace bench
