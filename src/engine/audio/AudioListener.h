#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

/// Marks where the player hears from. Sounds have no position, so all are heard alike.
class AudioListener final : public Component {};

} // namespace engine
