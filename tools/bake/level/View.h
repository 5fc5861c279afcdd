#pragma once

#include "bake/level/Route.h"

namespace bake {

/// The ground that a screen of any shape from 9:21 to 3:4 shows at some time of a run, and `margin` more.
Region GroundInView(const Route& route, float margin);

/// The ground that something of that outline and height covers or hides from the camera.
Outline HiddenBy(const Outline& outline, float height);

} // namespace bake
