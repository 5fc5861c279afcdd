#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

/// Nothing on or below its object is drawn or touched outside the object's rectangle.
class RectMask final : public Component {};

} // namespace engine
