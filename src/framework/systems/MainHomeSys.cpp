/*
 * Loads the saved game on entry, then either starts the last selected level through VE3Zuduze or,
 * without one, changes to the home scene.
 */
#include "framework/systems/MainHomeSys.h"

#include "framework/helpers/ExcelDataHelper.h"
#include "framework/helpers/VE3Zuduze.h"
#include "framework/scenes/SceneChangeController.h"
#include "player/GameSaver.h"
#include "services/analytics/GameDataManager.h"
#include "ui/level/UIMainHome.h"

namespace game {
namespace {

/// The player's levels are exactly the table's, so an id that is no row finds none.
ObjLevel* LastSelectedLevel(ObjLevelManager& levels) {
    // A stored 0 stands for no choice yet and leads to the first level. Null comes back when the
    // list is empty or the lookup finds nothing.
    if (levels.m_lastSelectLevel != 0)
        return levels.GetLevelData(levels.m_lastSelectLevel);
    return levels.m_levels.empty() ? nullptr : &levels.m_levels.front();
}

} // namespace

bool MainHomeSys::SysEnter() {
    ExcelDataHelper{};
    // Must precede LoadScene, which reads the selected level from the loaded record.
    GameSaver::Instance().Load();
    // The exchange clears the flag as it reads it, so later entries skip the account call.
    if (std::exchange(m_isFirstEnter, false))
        GameDataManager::Instance().SetAccount(std::nullopt, std::nullopt, "QX", "None");
    LoadScene();
    return false;
}

void MainHomeSys::LoadScene() {
    if (ObjLevel* level = LastSelectedLevel(GameSaver::Instance().Recoder.m_levelMgr))
        VE3Zuduze::StartLevel(*level);
    else
        LoadHomeScene();
}

void MainHomeSys::LoadHomeScene() {
    SceneChangeController& changer = SceneChangeController::Instance();
    changer.m_finish = [] {
        if (const Ref<UIMainHome> home = FindObjectOfType<UIMainHome>())
            home->InitSelf();
    };
    changer.StartChange({m_uiMainHomePath});
}

} // namespace game
