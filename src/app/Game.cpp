/*
 * Brings the game up in a fixed order: types, engine, debugger, first scene. The types come first
 * because scenes and templates name them, so a component type has to be registered before content
 * that uses it is loaded.
 */
#include "app/Game.h"

#include "foundation/FoundationTypes.h"
#include "foundation/logging/Debugger.h"
#include "framework/FrameworkTypes.h"
#include "gameplay/GameplayTypes.h"
#include "player/PlayerTypes.h"
#include "ui/ScreenTypes.h"
#include "ui/WidgetTypes.h"
#include "ui/login/LoginScreenTypes.h"
#include "ui/system/SystemScreenTypes.h"

namespace game {

void RegisterAllTypes() {
    engine::Engine::RegisterTypes();
    RegisterFoundationTypes();
    RegisterFrameworkTypes();
    RegisterPlayerTypes();
    RegisterGameplayTypes();
    RegisterWidgetTypes();
    RegisterScreenTypes();
    RegisterLoginScreenTypes();
    RegisterSystemScreenTypes();
}

void StartGame(const engine::EngineOptions& options) {
    RegisterAllTypes();
    engine::Engine::Start(options);
    Debugger::Start();
    engine::Engine::LoadFirstScene();
}

} // namespace game
