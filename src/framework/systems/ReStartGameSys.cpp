/*
 * Keeps the level from the restart event, changes to an empty scene, and starts that level when
 * the change has finished. The event must arrive before the state is entered, as
 * VE3Zuduze::ReStartLevel ensures.
 */
#include "framework/systems/ReStartGameSys.h"

#include "framework/events/EventRecords.h"
#include "framework/helpers/ExcelDataHelper.h"
#include "framework/helpers/VE3Zuduze.h"
#include "framework/root/GameRoot.h"
#include "framework/scenes/SceneChangeController.h"

namespace game {

bool ReStartGameSys::ReStartLevel(const IEvent& evt) {
    m_levelData = evt.As<ReStartLevelArgs>().m_levelData;
    return true;
}

bool ReStartGameSys::SysEnter() {
    ExcelDataHelper{};
    LoadScene();
    return false;
}

void ReStartGameSys::LoadScene() {
    SceneChangeController& changer = SceneChangeController::Instance();
    changer.m_finish = Handler<void()>{this, &ReStartGameSys::StartAgain};
    changer.StartChange({m_reStartGamePath});
}

// Taking the pointer also clears it, so a later entry without a new event cannot start the old
// level again.
void ReStartGameSys::StartAgain() {
    // Entered without a level, it lets the home state choose one.
    if (ObjLevel* level = std::exchange(m_levelData, nullptr))
        VE3Zuduze::StartLevel(*level);
    else
        GameRoot::SwitchToState(EGameStateType::MainHome);
}

} // namespace game
