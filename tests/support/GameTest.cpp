/*
 * Brings the game up on the test engine to one of three depths, and runs frames until a condition
 * holds. StartLevel builds on StartSystems; it and StartGame both end in FinishSceneChange, which
 * waits through RunUntil. EventLog registers one handler under several keys and keeps what
 * arrives, in order of arrival.
 */
#include "support/GameTest.h"

#include "engine/Engine.h"
#include "foundation/logging/Debugger.h"
#include "framework/helpers/ExcelDataHelper.h"
#include "framework/scenes/SceneChangeController.h"
#include "framework/systems/CommonToolManager.h"
#include "player/GameSaver.h"

namespace support {

using namespace game;

void GameTest::StartSystems() {
    Debugger::Start();
    Engine::LoadFirstScene();
    // Disabled before the first frame runs; StartLevel enables it again once the level is set.
    GameRoot::Instance().SetEnabled(false);
    RunFrames();
    GameSystem::ToolSys()->Init();
    ExcelDataHelper{};
    GameSaver::Instance().Load();
}

void GameTest::StartGame() {
    Debugger::Start();
    Engine::LoadFirstScene();
    RunFrames();
    FinishSceneChange();
}

void GameTest::StartLevel(int levelId) {
    StartSystems();
    // Set between the loading of the save and the enabling of GameRoot, so the first frame with it
    // enabled finds this level.
    GameSaver::Instance().Recoder.m_levelMgr.m_lastSelectLevel = levelId;
    GameRoot::Instance().SetEnabled(true);
    RunFrames();
    FinishSceneChange();
}

bool GameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // A condition that already holds gives true without running a frame, even when `seconds` is 0.
    for (const double end = Time::Real() + seconds; !condition(); RunFrames()) {
        if (Time::Real() >= end)
            return false;
    }
    return true;
}

void GameTest::FinishSceneChange() {
    EXPECT_TRUE(RunUntil([] { return !SceneChangeController::Instance().IsChanging(); })) << Logged();
}

std::vector<std::string> GameTest::LoadedScenes() {
    std::vector<std::string> names;
    for (const Ref<Scene>& scene : Scenes::All())
        names.push_back(scene->Name());
    return names;
}

EventLog::EventLog(std::initializer_list<EEventType> keys) {
    for (const EEventType key : keys) {
        // The handle stored in m_map is the one registered, and the destructor detaches by that
        // same map.
        const SysEventData& entry = m_map.emplace_back(key, GameEventHandle{this, &EventLog::Keep});
        GameSystem::EventMgr()->AddListener(entry.m_key, entry.m_handle);
    }
}

std::vector<EEventType> EventLog::Keys() const {
    std::vector<EEventType> keys;
    for (const auto& event : m_events)
        keys.push_back(static_cast<EEventType>(event->GetKey()));
    return keys;
}

bool EventLog::Keep(const IEvent& event) {
    m_events.push_back(event.Keep());
    return false;
}

} // namespace support
