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

void GameSys::LoadScene() {
    SceneChangeController& changer = SceneChangeController::Instance();
    changer.m_loadSceneFinish = Handler<void()>{this, &GameSys::HandOverLevel};
    m_gamePath = m_levelData->m_DATA->SCENE_NAME;
    changer.StartChange({m_uiGamePath, m_gamePath});
}

void GameSys::HandOverLevel() {
    const Ref<GameController> controller = FindObjectOfType<GameController>();
    if (!controller) {
        Debugger::LogError("关卡场景{0}中没有GameController", m_gamePath);
        VE3Zuduze::GoToHomeScene();
        return;
    }
    controller->m_levelData = std::exchange(m_levelData, nullptr);
    controller->InitSelf();
}

} // namespace game
