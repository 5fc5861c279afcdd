#include "framework/FrameworkTypes.h"

#include "framework/root/GameRoot.h"
#include "framework/root/SetupGame.h"
#include "framework/scenes/SceneChangeController.h"
#include "framework/systems/CommonToolManager.h"

namespace game {

void RegisterFrameworkTypes() {
    RegisterComponents<GameRoot, SetupGame, CommonToolManager, CommonTimeMgr>();
    RegisterComponents<SceneChangeController, ChangeSceneLoaing>();
}

} // namespace game
