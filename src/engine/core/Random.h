#pragma once

#include "engine/core/Math.h"

#include <cstdint>

/// The one generator. The same seed gives the same numbers on every machine.
namespace engine::Random {

void Seed(uint64_t seed);

/// In [0, 1).
float Value();
float Range(float min, float max);
/// `max` itself is never returned, unless it equals `min`.
int Range(int min, int max);
Vec2 InsideUnitCircle();

} // namespace engine::Random
