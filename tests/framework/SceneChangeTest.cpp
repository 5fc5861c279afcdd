/*
 * Runs whole scene changes and checks what the player would see and when the hooks fire. A test
 * sets hooks on the shared controller, calls StartChange and lets frames run until the change is
 * over; Noting() hooks record the loaded scenes at that moment. The normal course is the loading
 * scene alone, then the new scene beside it, then the new scene alone.
 */
#include "engine/ui/EventSystem.h"
#include "framework/scenes/LoadingCurtain.h"
#include "framework/scenes/SceneChangeController.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneChange : public support::GameTest {
protected:
    SceneChange() { StartSystems(); }

    static SceneChangeController& Changer() { return SceneChangeController::Instance(); }

    /// A hook that notes its name and the scenes that are loaded when it runs.
    std::function<void()> Noting(std::string name) {
        return [this, name] { notes.push_back(name + testing::PrintToString(LoadedScenes())); };
    }

    std::vector<std::string> notes;
};

// The action is taken by value so that it survives in the coroutine frame during the wait.
Routine AfterASecond(std::function<void()> action) {
    co_await Seconds{1};
    action();
}

TEST_F(SceneChange, ReplacesEverySceneBehindTheLoadingScreenAndRunsItsHooksInOrder) {
    Changer().m_loadSceneMidAction = Noting("mid");
    Changer().m_loadSceneFinish = Noting("loaded");
    Changer().m_asyncLoadSceneFinish = AfterASecond(Noting("awaited"));
    Changer().m_finish = Noting("finish");
    Changer().StartChange({"ReStart"});
    FinishSceneChange();
    EXPECT_THAT(notes, ElementsAre(R"(mid{ "LoadingScene" })", R"(loaded{ "LoadingScene", "ReStart" })",
                                   R"(awaited{ "LoadingScene", "ReStart" })", R"(finish{ "ReStart" })"));
    EXPECT_EQ(Scenes::Active()->Name(), "ReStart");

    notes.clear();
    Changer().StartChange({"ReStart"});
    FinishSceneChange();
    // No hook was set again: the mid action stays on the controller, while the other three serve
    // one change and are then dropped.
    EXPECT_THAT(notes, ElementsAre(R"(mid{ "LoadingScene" })"));
    EXPECT_EQ(Log::ErrorCount(), 0) << Logged();
}

TEST_F(SceneChange, FillsItsBarAndSwallowsTouchesUntilItFadesAway) {
    Changer().StartChange({"ReStart"});
    ASSERT_TRUE(RunUntil([] { return bool(FindObjectOfType<ChangeSceneLoaing>()); }));
    const Ref<Slider> bar = FindObjectOfType<ChangeSceneLoaing>()->m_loadSlider;
    // The curtain is looked up once, here, while it is sure to exist. The touch counts as covered
    // when the graphic found at the point belongs to the curtain's hierarchy.
    const auto isCovered = [curtain = FindObjectOfType<LoadingCurtain>()] {
        const Ref<GameObject> touched = EventSystem::GraphicAt({5, 5});
        return touched && touched->GetTransform().IsChildOf(curtain->GetTransform());
    };
    EXPECT_TRUE(isCovered());
    FinishSceneChange();
    EXPECT_EQ(bar->GetValue(), 1);
    // The curtain lets touches through as soon as the change is over, although it has not faded
    // away yet: its bar can still be read above and goes within the next half second.
    EXPECT_FALSE(isCovered());
    RunSeconds(0.5);
    EXPECT_FALSE(bar);
}

TEST_F(SceneChange, ThePictureDipsIntoItsBackdropAndIsNeverSeenOverAnotherScreen) {
    Changer().StartChange({"ReStart"});
    ASSERT_TRUE(RunUntil([] { return bool(FindObjectOfType<LoadingCurtain>()); }));
    const Ref<CanvasGroup> curtain = FindObjectOfType<LoadingCurtain>()->GetComponent<CanvasGroup>();
    const Ref<CanvasGroup> picture = GameObject::Find("Picture")->GetComponent<CanvasGroup>();
    float shownPicture = 0;
    int frames = 0;
    // The curtain reference turns false once its object is destroyed. The limit of 600 frames
    // makes a stuck fade fail instead of looping for ever.
    for (; curtain && frames < 600; ++frames) {
        // Checked in each frame: the picture may be visible only while the curtain is fully
        // opaque.
        ASSERT_TRUE(picture->Alpha() == 0 || curtain->Alpha() == 1)
            << "the picture at " << picture->Alpha() << " over a screen at " << 1 - curtain->Alpha();
        shownPicture = std::max(shownPicture, picture->Alpha());
        RunFrames(1);
    }
    EXPECT_FALSE(curtain) << "it has gone";
    // Without this, a picture that was not shown at all would pass the check in the loop.
    EXPECT_EQ(shownPicture, 1);
    EXPECT_EQ(Scenes::Active()->Name(), "ReStart");
}

TEST_F(SceneChange, CompletesThoughAHookFailsAndASceneIsMissing) {
    Changer().m_loadSceneFinish = [] { throw std::runtime_error("broken hook"); };
    Changer().m_finish = Noting("finish");
    // The missing scene comes first, to show that the next one is still loaded. The throwing hook
    // does not keep the finish hook from running.
    Changer().StartChange({"Nowhere", "ReStart"});
    FinishSceneChange();
    EXPECT_THAT(notes, ElementsAre(R"(finish{ "ReStart" })"));
    EXPECT_THAT(Logged(), HasSubstr("Nowhere"));
    EXPECT_THAT(Logged(), testing::ContainsRegex("加载场景结束前,回调报错,.*broken hook"));
}

TEST_F(SceneChange, CompletesWithoutALoadingScene) {
    Changer().m_loadingSceneName = "Nowhere";
    Changer().StartChange({"ReStart"});
    FinishSceneChange();
    EXPECT_THAT(LoadedScenes(), ElementsAre("ReStart"));
}

TEST_F(SceneChange, LetsAChangeAskedForMeanwhileFollowWithItsOwnHooks) {
    // Replaces the finish hook while the first change is running. "first" is still called, so a
    // change keeps the hooks it was started with, and the new one belongs to the queued change.
    Changer().m_loadSceneFinish = [this] {
        Changer().m_finish = Noting("second");
        Changer().StartChange({"Nowhere"});
    };
    Changer().m_finish = Noting("first");
    Changer().StartChange({"ReStart"});
    FinishSceneChange();
    // The second change names a scene that does not exist, so no scene is loaded when it finishes.
    EXPECT_THAT(notes, ElementsAre(R"(first{ "ReStart" })", "second{}"));
}

} // namespace
} // namespace game
