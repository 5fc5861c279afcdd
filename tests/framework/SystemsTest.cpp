/*
 * Takes the game through start-up and state changes with real scene loads, then checks what is
 * left behind: the states passed, the loaded scenes, the log and the desktop records of analytics
 * and crash reports. The Systems fixture subscribes to state changes in its constructor, before a
 * test starts the game, so its list begins with Root. A test then asks for a change, lets frames
 * run until loading is over and compares the outcome. The StartUp tests use the plain base fixture
 * and stop before any level is entered.
 */
#include "engine/host/kits/AnalyticsKits.h"
#include "engine/host/kits/CrashReporter.h"
#include "foundation/logging/Debugger.h"
#include "framework/helpers/VE3Zuduze.h"
#include "framework/root/SetupGame.h"
#include "player/GameSaver.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using enum EGameStateType;

class Systems : public support::GameTest {
protected:
    Systems() {
        GameRoot::OnPostStateChange().Add([this](EGameStateType state, auto) { states.push_back(state); });
    }

    static ObjLevelManager& Levels() { return GameSaver::Instance().Recoder.m_levelMgr; }
    static const std::deque<std::string>& Reports() { return DesktopAnalyticsRecord().Lines(); }

    // Grows for the whole test and is not cleared, so an expectation lists the full path from Root
    // and not just the last change.
    std::vector<EGameStateType> states;
};

TEST_F(Systems, TakeANewPlayerStraightIntoTheFirstLevel) {
    Debugger::logSwitch = true; // What a system throws on entering is logged only then.
    StartGame();
    EXPECT_THAT(states, ElementsAre(Root, MainHome, Game));
    EXPECT_THAT(LoadedScenes(), ElementsAre("UIGame", "Tutorial"));
    EXPECT_EQ(Log::ErrorCount(), 0);
    EXPECT_THAT(Logged(), testing::Not(HasSubstr("Exception")));
    EXPECT_EQ(Levels().m_lastSelectLevel, kFirstLevelId);
    EXPECT_THAT(Reports(), Contains("account.Event(LevelStart, level=1021000)"));
}

TEST_F(Systems, RestartALevelByWayOfAnEmptyScene) {
    StartGame();
    // Created after StartGame, so the first level's own start is not in the log and the restart is
    // seen alone.
    const support::EventLog log{EEventType::StartLevel, EEventType::ReStartLevel};
    VE3Zuduze::ReStartLevel(*Levels().GetLevelData(1020100));
    // Stops halfway through the change: while the ReStart scene is up, the first level must still
    // be the selected one.
    ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find("ReStart")); }));
    EXPECT_EQ(Levels().m_lastSelectLevel, kFirstLevelId);
    FinishSceneChange();

    EXPECT_THAT(states, ElementsAre(Root, MainHome, Game, ReStartGame, Game));
    EXPECT_THAT(log.Keys(), ElementsAre(EEventType::ReStartLevel, EEventType::StartLevel));
    EXPECT_EQ(Levels().m_lastSelectLevel, 1020100);
    // Exactly two reports are expected for this one restart, so a lost report fails as surely as
    // an extra one.
    EXPECT_THAT(Reports(), Contains("account.Event(LevelStart, level=1020100)").Times(2));
}

TEST_F(Systems, StayAtHomeWhenNoLevelIsSelectedAndReportTheAccountOnlyOnce) {
    StartGame();
    VE3Zuduze::GoToHomeScene();
    FinishSceneChange();
    EXPECT_THAT(states, ElementsAre(Root, MainHome, Game, MainHome));
    // By now MainHome has been entered twice, at start-up and on the return, yet the account may
    // appear in the reports once.
    EXPECT_THAT(Reports(), Contains(StartsWith("account.ReportAccount")).Times(1));
}

TEST_F(Systems, FallBackToTheHomeSceneWhenALevelsSceneIsMissing) {
    StartGame();
    ObjLevel broken = *Levels().GetLevelData(kFirstLevelId);
    // The row is copied before its scene name is changed, so the shared table stays as it was. The
    // copy is a local of the test because broken points at it until the scene change is over.
    auto row = *broken.m_DATA;
    row.SCENE_NAME = "Nowhere";
    broken.m_DATA = &row;
    VE3Zuduze::ReStartLevel(broken);
    FinishSceneChange();
    EXPECT_THAT(LoadedScenes(), ElementsAre("MainHome"));
    EXPECT_EQ(GameRoot::CurState(), MainHome);
}

TEST_F(Systems, EndUpWithTheLastStatesScenesThoughAskedWhileOthersAreLoading) {
    StartGame();
    // A plain switch to MainHome leads on into the level, so these scenes are also the expected
    // result wherever MainHome is asked for last.
    const std::vector<std::string> level = LoadedScenes();
    const std::tuple<EGameStateType, EGameStateType, std::vector<std::string>> cases[]{
        {MainHome, MainHome, level}, {MainHome, Shop, {"Shop", "Net"}}, {Bag, Sign, {"Sign"}}, {Shop, MainHome, level}};
    // At 0 frames the second request comes before the first has run at all; 1, 3 and 5 reach later
    // points of its loading. Four gaps times four pairs make 16 rounds in one game, each starting
    // from where the previous one ended.
    for (const int framesApart : {0, 1, 3, 5}) {
        for (const auto& [first, second, scenes] : cases) {
            SCOPED_TRACE(Format("{0}, and {1} after {2} frames", first, second, framesApart));
            GameRoot::SwitchToState(first);
            RunFrames(framesApart);
            GameRoot::SwitchToState(second);
            RunSeconds(1.5);
            EXPECT_EQ(LoadedScenes(), scenes);
        }
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Systems, HearTheirEventsInEveryState) {
    StartGame();
    const support::EventLog log{EEventType::Achievement_Update};
    GameSystem::EventMgr()->TriggerEvent(GameEvent(EEventType::Achievement_Receive));
    GameSystem::EventMgr()->TriggerEvent(GameEvent(EEventType::Sign_Hide));
    // No frame runs after the events are triggered, so the update and the way home and back to
    // Game must happen inside the two calls.
    EXPECT_EQ(log.Events().size(), 1u);
    EXPECT_THAT(states, ElementsAre(Root, MainHome, Game, MainHome, Game));
}

TEST_F(Systems, AnnounceAScreenOnlyWhenItsOwnSceneLoadsWhileEntered) {
    StartGame();
    const support::EventLog log{EEventType::Sign_Show};
    GameRoot::SwitchToState(Sign);
    RunSeconds(1);
    EXPECT_THAT(LoadedScenes(), testing::Not(Contains("LoadingScene")));

    Scenes::Load("Sign", Value::Map(), ELoadSceneMode::Single);
    // How often the switch and the load announce the screen is left open. From here on the count
    // must stand still, both when another scene loads while Sign is entered and when Sign's scene
    // loads after the switch to Empty.
    const size_t announced = log.Events().size();
    EXPECT_GE(announced, 1u);
    Scenes::Load("Other", Value::Map(), ELoadSceneMode::Additive);
    GameRoot::SwitchToState(Empty);
    Scenes::Load("Sign", Value::Map(), ELoadSceneMode::Single);
    EXPECT_EQ(log.Events().size(), announced);
}

using StartUp = support::GameTest;

TEST_F(StartUp, PassesErrorsToTheCrashReporterAndLogsThemOnce) {
    StartSystems();
    Debugger::LogDebug("all is well");
    Debugger::LogError("out of fuel");
    // ElementsAre fixes the whole list, so the debug message must not reach the crash reporter.
    EXPECT_THAT(DesktopCrashRecord().Lines(), ElementsAre("Start()", HasSubstr("out of fuel")));
    const std::string file = Files::Read(DataFolder() / "Debug.log").value();
    // The first and the last occurrence share a position when the text was not written twice.
    EXPECT_EQ(file.find("out of fuel"), file.rfind("out of fuel"));
}

TEST_F(StartUp, PreparesNothingWithoutTheAppObject) {
    GameObject::Create("Setup")->AddComponent<SetupGame>();
    RunFrames();
    EXPECT_THAT(Logged(), HasSubstr("Game Obj _AppObject is not exist! Exit this game"));
    // Even the "Start()" line is absent, so set-up has to stop before it starts the crash
    // reporter.
    EXPECT_THAT(DesktopCrashRecord().Lines(), ElementsAre());
}

} // namespace
} // namespace game
