#include "app/Game.h"

namespace game {

void RegisterAllTypes() {
    engine::Engine::RegisterTypes();
}

void StartGame(const engine::EngineOptions& options) {
    RegisterAllTypes();
    engine::Engine::Start(options);
    engine::Engine::LoadFirstScene();
}

} // namespace game
