/*
 * Checks how the game root moves between states, using probe systems that write their calls into
 * one shared string. A switch leaves the systems below the state that the old and new paths share,
 * enters those of the new path, and then calls SysLastLeave on the old ones and
 * OnStateChangeFinish on the new ones. Switch() returns what has happened by the time
 * SwitchToState returns; anything that waits for a coroutine appears after further frames. The
 * later tests cover the configurations, a singleton and the thread-safe change event.
 */
#include "foundation/logging/Debugger.h"
#include "support/GameTest.h"

#include <thread>

namespace game {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using enum EGameStateType;

std::string trace;

/// Traces each operation as "A.enter", and fails in those that a test names.
template <char Letter>
struct Probe : GameSystem {
    // These are static because the root creates the systems itself: a test can steer a probe
    // through its type. Each letter makes a separate type with its own copies, so the
    // configuration can tell the probes apart by typeid.
    static inline std::set<std::string> failing;
    // The result becomes that of SysEnter. With true, the root also runs SysEnterCo and waits for
    // it; with false, "entered" does not appear in the trace.
    static inline std::function<bool()> onEnter = [] { return false; };
    static inline int updates = 0;

    static void Note(const std::string& operation) {
        trace += Format("{0}.{1} ", Letter, operation);
        // Traced first, thrown second, so a failing operation still has its place in the expected
        // order.
        if (failing.contains(operation))
            throw std::runtime_error("broken " + operation);
    }
    // Taken by value so that the text lives in the coroutine frame. A reference to the caller's
    // temporary would dangle after the first suspension.
    static Routine NoteAfterAFrame(std::string operation) {
        co_await NextFrame{};
        Note(operation);
    }

    Routine SysReadyCo() override { return NoteAfterAFrame("ready"); }
    bool SysEnter() override { return Note("enter"), onEnter(); }
    Routine SysEnterCo() override { return NoteAfterAFrame("entered"); }
    void SysLeave() override { Note("leave"); }
    void SysLastLeave() override { Note("last"); }
    void OnStateChangeFinish() override { Note("finish"); }
    // Counted rather than traced, since a call per frame would swamp the trace. The count rises
    // before the throw, so failed updates are included.
    void SysUpdate() override {
        ++updates;
        if (failing.contains("update"))
            throw std::runtime_error("broken update");
    }
};

using R = Probe<'R'>;
using A = Probe<'A'>;
using B = Probe<'B'>;
using C = Probe<'C'>;
using H = Probe<'H'>;
using NeverCreated = Probe<'N'>;

// Login holds PreLoad, so the path to PreLoad runs through Root, Login and PreLoad and enters R,
// A, B and C. Shop names a system that CreateAll is not given, which makes a switch to it fail.
struct ProbedRoot : GameRoot {
    const GameRootCfg& Config() const override {
        static const GameRootCfg config(&GameRootCfg::CreateAll<R, A, B, C, H>,
                                        {Root,
                                         {typeid(R)},
                                         {{Login, {typeid(A), typeid(B)}, {{PreLoad, {typeid(C)}}}},
                                          {MainHome, {typeid(H)}},
                                          {Shop, {typeid(NeverCreated)}}}});
        return config;
    }
};

class StateSwitch : public support::GameTest {
protected:
    StateSwitch() {
        Debugger::logSwitch = true;
        GameObject::Create("Root")->AddComponent<ProbedRoot>();
        // Lets the root enter its first state, so the tests begin in Root with R already entered.
        RunFrames();
    }

    static std::string Switch(EGameStateType state) {
        trace.clear();
        GameRoot::SwitchToState(state);
        return trace;
    }
};

TEST_F(StateSwitch, ChangesOnlyWhatLiesBelowTheSharedState) {
    EXPECT_EQ(trace, "R.enter R.finish ");
    // R does not appear: Root lies on both paths and stays entered. Systems are entered from the
    // outer state to the inner one, and the finish calls come after the last enter.
    EXPECT_EQ(Switch(PreLoad), "A.enter B.enter C.enter A.finish B.finish C.finish ");
    EXPECT_EQ(GameRoot::GetGameSystem<B>()->EnableInState(), Login);
    EXPECT_EQ(Switch(PreLoad), "");

    // Traces the current state beside the two arguments, to show when CurState() changes: it is
    // still the old state in the first two events and the new one in the last.
    const auto note = [](std::string name) {
        return
            [name](auto to, auto from) { trace += Format("{0}({1},{2},{3}) ", name, to, from, GameRoot::CurState()); };
    };
    GameRoot::OnPreStateChange().Add(note("pre"));
    GameRoot::OnStateChange().Add(note("mid"));
    GameRoot::OnPostStateChange().Add(note("post"));
    // The inner state is left before the outer one, so C goes before A and B. SysLastLeave of the
    // old systems waits until H has been entered.
    EXPECT_EQ(Switch(MainHome), "pre(MainHome,PreLoad,PreLoad) C.leave A.leave B.leave mid(MainHome,PreLoad,PreLoad) "
                                "H.enter C.last A.last B.last H.finish post(MainHome,PreLoad,MainHome) ");
    EXPECT_EQ(GameRoot::PreState(), PreLoad);
    EXPECT_FALSE(GameRoot::GetGameSystem<B>()->SysEnabled());
}

TEST_F(StateSwitch, WaitsForItsSystemsWhileLaterRequestsQueue) {
    Switch(MainHome);
    // The switch must now await A's SysReadyCo before it leaves anything, so H stays entered
    // meanwhile and Switch(PreLoad) returns an empty trace.
    GameRoot::GetGameSystem<A>()->SetSysNeedReady(true);
    // Asks for another state in the middle of a switch. The request is queued, and the switch to
    // PreLoad is completed first.
    B::onEnter = [] { return GameRoot::SwitchToState(Root), true; };

    EXPECT_EQ(Switch(PreLoad), "");
    RunFrames();
    EXPECT_EQ(trace, "A.ready H.leave A.enter B.enter ");
    // The state does not change yet, because B's SysEnterCo is still pending.
    EXPECT_EQ(GameRoot::CurState(), MainHome);
    RunFrames();
    // B and C get no update: B is still being entered during the second run of frames, and once it
    // is done the queued switch to Root takes both out again.
    EXPECT_EQ(std::tuple(H::updates, A::updates, B::updates, C::updates), std::tuple(1, 1, 0, 0));
    EXPECT_THAT(trace, HasSubstr("B.entered C.enter H.last A.finish B.finish C.finish C.leave"));
    EXPECT_EQ(GameRoot::CurState(), Root);
}

// An exception in one system's call is logged and the switch carries on. A counts as entered even
// though its SysEnter threw: it still gets its finish call and its updates, two in two frames like
// B.
TEST_F(StateSwitch, GoesOnPastASystemThatFails) {
    Switch(MainHome);
    H::failing = {"leave"};
    A::failing = {"enter", "finish", "update"};
    GameRoot::OnStateChange().Add([](auto, auto) { throw std::runtime_error("broken listener"); });
    EXPECT_EQ(Switch(Login), "H.leave A.enter B.enter H.last A.finish B.finish ");
    RunFrames(2);
    EXPECT_EQ(std::pair(A::updates, B::updates), std::pair(2, 2));
    for (const char* line : {"'s SysLeave: .*broken leave", "'s SysEnter: .*broken enter",
                             "'s SysUpdate: .*broken update", "Exception in OnStateChange: .*broken listener"})
        EXPECT_THAT(Logged(), ContainsRegex(line));
}

TEST_F(StateSwitch, LogsASwitchThatFailsAndTakesTheNext) {
    GameRoot::GetGameSystem<A>()->SetSysNeedReady(true);
    A::failing = {"ready"};
    // Login waits for A, so the other three requests queue behind it. Login then fails in
    // SysReadyCo, Bag is not in the configuration and Shop has no system instance: three errors,
    // after which MainHome succeeds.
    for (const EGameStateType state : {Login, Bag, Shop, MainHome})
        GameRoot::SwitchToState(state);
    RunFrames();
    EXPECT_EQ(GameRoot::CurState(), MainHome);
    // The failed switches have not touched the state, so the previous one is still Root.
    EXPECT_EQ(GameRoot::PreState(), Root);
    EXPECT_EQ(Log::ErrorCount(), 3);
    EXPECT_THAT(Logged(), HasSubstr("Config don't contains Bag"));
    EXPECT_THAT(Logged(), HasSubstr("SystemMap.ContainsKey("));
}

TEST_F(StateSwitch, LeavesEverythingForNoneAndOnlyWarnsOfTheStateItIsIn) {
    Switch(PreLoad);
    // None shares no state with the current path, so even R is left, after the systems of the
    // inner states.
    EXPECT_EQ(Switch(None), "C.leave A.leave B.leave R.leave C.last A.last B.last R.last ");
    EXPECT_EQ(GameRoot::CurState(), None);

    trace.clear();
    GameRoot::SwitchToState(MainHome);
    GameRoot::SwitchToState(MainHome);
    EXPECT_EQ(trace, "R.enter H.enter R.finish H.finish ");
    EXPECT_THAT(Logged(), HasSubstr("SwitchState oldState == newState: MainHome"));
    // Each search starts where the last one matched, which checks the order of the lines as well
    // as their presence. The position is tested before each search and once more after the loop.
    size_t at = Logged().find("Begin: SwitchToStateCo MainHome");
    for (const std::string& line :
         {std::string("SysEnter SysReadyFinish"), std::string("Leave System Finish"), std::string("Start EnterSystem"),
          TypeName<H>() + " SysEnter Start", std::string("End: SwitchToStateCo MainHome")}) {
        ASSERT_NE(at, std::string::npos) << line;
        at = Logged().find(line, at);
    }
    EXPECT_NE(at, std::string::npos);
}

using RootConfiguration = support::GameTest;

TEST_F(RootConfiguration, RefusesAStateThatOccursTwice) {
    // Bag stands both directly below Root and below Shop. A state may occur once in the tree,
    // since PathTo looks up a path by the state alone.
    EXPECT_THROW(GameRootCfg(&GameRootCfg::CreateAll<>, {Root, {}, {{Bag}, {Shop, {}, {{Bag}}}}}), std::logic_error);
    EXPECT_THAT(Logged(), HasSubstr("same state already defined Bag"));
}

TEST_F(RootConfiguration, TheEditorConfigurationCreatesNoSystemsAndHasOnlyTheRootState) {
    EXPECT_EQ(GameRootCfg::OfType(EGameRootCfgType::None), nullptr);
    EXPECT_EQ(GameRootCfg::OfType(EGameRootCfgType::Game), &GameRootCfg::Game());
    const GameRootCfg* editor = GameRootCfg::OfType(EGameRootCfgType::Editor);
    ASSERT_EQ(editor, &GameRootCfg::Editor());
    EXPECT_TRUE(editor->CreateSystems(GameObject::Create("Root")->GetTransform()).empty());
    const GameStatePath& root = editor->PathTo(Root);
    // Must hold before root[0] is read below.
    ASSERT_EQ(root.size(), 1u);
    std::vector<std::string> systems;
    for (const std::type_info& type : root[0]->m_systems)
        systems.emplace_back(TypeName(type));
    EXPECT_THAT(systems, testing::ElementsAre("EventManager", "TimeManager", "CommonToolManager"));
    EXPECT_TRUE(root[0]->m_childState.empty());
    EXPECT_THROW(editor->PathTo(MainHome), std::out_of_range);
}

TEST_F(RootConfiguration, StartsInTheStateThatTheSceneNamesAndSamplesTheFrameRate) {
    const Ref<ProbedRoot> root = GameObject::Create("Root")->AddComponent<ProbedRoot>();
    // Set before the first frame runs, in time for the root's start. It goes straight to MainHome,
    // entering R on the way, so there is no previous state.
    root->m_firstStateName = MainHome;
    EXPECT_FALSE(GameRoot::IsInitialed());
    RunSeconds(2.5);
    EXPECT_EQ(trace, "R.enter H.enter R.finish H.finish ");
    EXPECT_EQ(GameRoot::PreState(), None);
    EXPECT_NEAR(root->LastFrameCnt(), 60, 1);
}

TEST_F(RootConfiguration, UsesThePlacedSystemAndCreatesTheOtherSixteen) {
    EXPECT_FALSE(GameSystem::EventMgr());
    StartSystems();
    // One system is placed beforehand and sixteen are created, which makes 17; a duplicate of the
    // placed one would make 18.
    EXPECT_EQ(FindObjectsOfType<GameSystem>().size(), 17u);
    EXPECT_EQ(GameSystem::EventMgr()->Owner().Path(), "GameRoot/EventManager");
    ForEachEnumerator<EGameStateType>([](std::string_view, EGameStateType state) {
        // PathTo throws for a state that is not in the tree, so this also demands that each state
        // visited here is configured.
        for (const GameState* node : GameRootCfg::Game().PathTo(state)) {
            for (const std::type_info& type : node->m_systems)
                EXPECT_TRUE(GameRoot::HaveSystemRegisted(type)) << TypeName(type);
        }
    });
}

// Both instances share R's static counter, so two updates in two frames show that the second
// instance gets none.
TEST_F(RootConfiguration, KeepsTheFirstOfTwoSystemsOfOneTypeAndNeverEntersTheSecond) {
    struct TwinRoot : GameRoot {
        const GameRootCfg& Config() const override {
            static const GameRootCfg config(
                [](Transform& root) {
                    return std::vector<Ref<GameSystem>>{GameObject::Create("First", root)->AddComponent<R>(),
                                                        GameObject::Create("Second", root)->AddComponent<R>()};
                },
                {Root, {typeid(R)}});
            return config;
        }
    };
    trace.clear();
    R::updates = 0;
    GameObject::Create("Root")->AddComponent<TwinRoot>();
    RunFrames(2);
    EXPECT_THAT(Logged(), HasSubstr("Same Key in GameSys: " + TypeName<R>()));
    EXPECT_EQ(GameRoot::GetGameSystem<R>()->Owner().Name(), "First");
    EXPECT_EQ(trace, "R.enter R.finish ");
    EXPECT_EQ(R::updates, 2);
}

TEST_F(RootConfiguration, OffersAnEditorConfigurationThatCreatesNoSystems) {
    const Ref<GameObject> holder = GameObject::Create("Holder");
    EXPECT_TRUE(GameRootCfg::Editor().CreateSystems(holder->GetTransform()).empty());
    const GameStatePath& root = GameRootCfg::Editor().PathTo(Root);
    ASSERT_EQ(root.size(), 1u);
    EXPECT_TRUE(root[0]->m_childState.empty());
    EXPECT_EQ(root[0]->m_systems.size(), 3u);
    EXPECT_THROW(GameRootCfg::Editor().PathTo(MainHome), std::out_of_range);
    EXPECT_EQ(GameRootCfg::OfType(EGameRootCfgType::None), nullptr);
    EXPECT_EQ(GameRootCfg::OfType(EGameRootCfgType::Game), &GameRootCfg::Game());
    EXPECT_EQ(GameRootCfg::OfType(EGameRootCfgType::Editor), &GameRootCfg::Editor());
    EXPECT_TRUE(GameRootCfg::IsEditorCfg(EGameRootCfgType::Editor));
    EXPECT_FALSE(GameRootCfg::IsEditorCfg(EGameRootCfgType::Game));
}

struct Beacon : VessaSingleton_1<Beacon> {};

using LaxSingleton = support::EngineTest;

TEST_F(LaxSingleton, LeavesASecondAloneAndMakesANewRootObjectOnceTheFoundOneHasDied) {
    const Ref<Beacon> first = GameObject::Create("First")->AddComponent<Beacon>();
    const Ref<Beacon> second = GameObject::Create("Second")->AddComponent<Beacon>();
    RunFrames();
    EXPECT_EQ(&Beacon::Instance(), first.Get());
    EXPECT_TRUE(second);
    // Both are destroyed, so no Beacon is left for Instance() to return and it has to make one.
    // The new object has no parent, hence a path that is just the type's name.
    DestroyNow(first->Owner());
    DestroyNow(second->Owner());
    const Beacon& made = Beacon::Instance();
    EXPECT_EQ(made.Owner().Path(), TypeName<Beacon>());
    EXPECT_EQ(&Beacon::Instance(), &made);
}

TEST(StateChangeEvent, KeepsWhatManyThreadsSubscribeAndUnsubscribeAtOnce) {
    std::atomic<int> calls = 0;
    struct Counter {
        std::atomic<int>* calls;
        void Count(EGameStateType, EGameStateType) { ++*calls; }
    };
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    // Sized once and not changed afterwards, because the event keeps addresses of its elements.
    std::vector<Counter> counters(kThreads * kEach, Counter{&calls});
    // Of the 2000 indices, the 1000 even ones keep their method. The 1000 odd ones remove theirs
    // and add a callback instead, so one raise makes 2000 calls unless an update is lost.
    GameStateChangeEvent event;
    {
        // The threads join when this vector leaves the scope, so the event is raised after the
        // last change to it.
        std::vector<std::jthread> threads;
        for (int first = 0; first < kThreads * kEach; first += kEach) {
            // The start index is captured by value, since the loop goes on changing it while the
            // thread runs.
            threads.emplace_back([&, first] {
                for (int i = first; i < first + kEach; ++i) {
                    event.Add(&counters[i], &Counter::Count);
                    if (i % 2 == 1) {
                        event.Remove(&counters[i], &Counter::Count);
                        // Tried again when another thread came in between: the callback must still be there.
                        event.Add([&calls](EGameStateType, EGameStateType) { ++calls; });
                    }
                }
            });
        }
    }
    EXPECT_NO_THROW(event.RaiseOrThrow(MainHome, Root));
    EXPECT_EQ(calls, kThreads * kEach) << "half by methods, half by callbacks";
}

} // namespace
} // namespace game
