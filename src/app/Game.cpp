#include "app/Game.h"

#include "foundation/FoundationTypes.h"
#include "framework/FrameworkTypes.h"

#include "foundation/FoundationTypes.h"
#include "foundation/logging/Debugger.h"
#include "framework/FrameworkTypes.h"

namespace game {

void RegisterAllTypes() {
    engine::Engine::RegisterTypes();
    RegisterFoundationTypes();
    RegisterFrameworkTypes();
    RegisterFoundationTypes();
    RegisterFrameworkTypes();
}

void StartGame(const engine::EngineOptions& options) {
    RegisterAllTypes();
    engine::Engine::Start(options);
    Debugger::Start();
    engine::Engine::LoadFirstScene();
}

} // namespace game
