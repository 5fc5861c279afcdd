// The ways into a level and out to the home scene, which VE3Zuduze offers to every subsystem.

#include "framework/events/EventManager.h"
#include "framework/helpers/VE3Zuduze.h"
#include "framework/root/GameRoot.h"
#include "player/GameSaver.h"
#include "services/analytics/GameDataManager.h"

namespace game {
namespace {

/// Neither a level's id nor 0, which would mean the first level.
constexpr int kNoLevel = 1;

void SelectLevel(int levelId) {
    GameSaver::Instance().Recoder.m_levelMgr.m_lastSelectLevel = levelId;
}

void Request(const IEvent& announcement, EGameStateType state, const ObjLevel& level) {
    GameSystem::EventMgr()->TriggerEvent(announcement);
    GameRoot::SwitchToState(state);
    GameDataManager::Instance().StartLevel(std::to_string(level.m_DATA->ID));
}

} // namespace

void VE3Zuduze::StartLevel(ObjLevel& levelData) {
    SelectLevel(levelData.m_DATA->ID);
    Request(StartLevelArgs(levelData), EGameStateType::Game, levelData);
}

void VE3Zuduze::ReStartLevel(ObjLevel& levelData) {
    Request(ReStartLevelArgs(levelData), EGameStateType::ReStartGame, levelData);
}

void VE3Zuduze::GoToHomeScene() {
    SelectLevel(kNoLevel);
    GameRoot::SwitchToState(EGameStateType::MainHome);
}

} // namespace game
