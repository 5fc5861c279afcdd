#pragma once

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

/// Game code speaks the engine's names without a prefix.
namespace game {
using namespace engine;
}
