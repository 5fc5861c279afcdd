#include "framework/systems/GameSys.h"

#include "foundation/logging/Debugger.h"
#include "framework/events/EventRecords.h"
#include "framework/helpers/ExcelDataHelper.h"
#include "framework/helpers/VE3Zuduze.h"
#include "framework/root/GameRoot.h"
#include "framework/scenes/SceneChangeController.h"
#include "gameplay/level/GameController.h"
#include "player/ObjLevel.h"

namespace game {
namespace {

void HandOver(ObjLevel& level) {
    const Ref<GameController> controller = FindObjectOfType<GameController>();
    // A level scene that did not load would leave the player before an empty street with no way on: go home.
    if (!controller) {
        Debugger::LogError("关卡场景{0}中没有GameController", level.m_DATA->SCENE_NAME);
        VE3Zuduze::GoToHomeScene();
        return;
    }
    controller->m_levelData = &level;
    controller->InitSelf();
}

} // namespace

bool GameSys::StartLevel(const IEvent& evt) {
    m_levelData = evt.As<StartLevelArgs>().m_levelData;
    return true;
}

bool GameSys::SysEnter() {
    ExcelDataHelper{};
    // Entered without a level, it lets the home state choose one.
    if (m_levelData)
        LoadScene();
    else
        GameRoot::SwitchToState(EGameStateType::MainHome);
    return false;
}

// The level travels with its own change: another may be started before these scenes are in.
void GameSys::LoadScene() {
    ObjLevel* level = std::exchange(m_levelData, nullptr);
    SceneChangeController& changer = SceneChangeController::Instance();
    changer.m_loadSceneFinish = [level] { HandOver(*level); };
    m_gamePath = level->m_DATA->SCENE_NAME;
    changer.StartChange({m_uiGamePath, m_gamePath});
}

} // namespace game
