#pragma once

#include "engine/Engine.h"

namespace game {

/// Lets content name every component and asset type of the engine and the game.
void RegisterAllTypes();

/// Starts the engine and loads the first scene. Throws a `ContentError` when the assets are missing or damaged.
void StartGame(const engine::EngineOptions& options);

} // namespace game
