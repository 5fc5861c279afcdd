/*
 * Switches scenes through a loading scene and checks which ones are loaded at chosen moments.
 * LoadingScene carries the component that carries out the request, so it has to be baked along
 * with the targets.
 */
#include "foundation/scenes/SceneController.h"
#include "support/GameTest.h"

namespace {

using namespace game;
using testing::ElementsAre;

class SceneSwitch : public support::GameTest {
protected:
    support::BakedContent m_content{{{"scenes/LoadingScene.yaml", "objects: [{LoadRequestedScene: {}}]"},
                                     {"scenes/Shop.yaml", "objects: []"},
                                     {"scenes/Net.yaml", "objects: []"},
                                     {"scenes/Home.yaml", "objects: []"}}};
    SceneController& m_controller = SceneController::Instance();
};

TEST_F(SceneSwitch, GoesThroughTheLoadingSceneAndBack) {
    // Nothing has been left yet, so there is no scene to return to.
    EXPECT_FALSE(m_controller.LoadPreviousScene(0));
    Scenes::Load("Home");

    m_controller.LoadLevel("Shop", ELoadSceneMode::Single, {"Net"}, 0, 1);
    RunSeconds(0.5);
    // At half a second the targets are already in, but the loading scene still stays; a second
    // later it is gone.
    EXPECT_THAT(LoadedScenes(), ElementsAre("LoadingScene", "Shop", "Net"));
    RunSeconds(1);
    EXPECT_THAT(LoadedScenes(), ElementsAre("Shop", "Net"));
    m_controller.UnLoadLevel("Net");
    RunSeconds(0.1);
    EXPECT_THAT(LoadedScenes(), ElementsAre("Shop"));

    // Going back twice swaps the two scenes, since each return makes the scene just left the
    // previous one.
    for (const char* expected : {"Home", "Shop"}) {
        m_controller.LoadPreviousScene(0);
        RunSeconds(0.5);
        EXPECT_THAT(LoadedScenes(), ElementsAre(expected));
    }
}

TEST_F(SceneSwitch, TheLoadingSceneLeavesAfterAFailureAndIdlesWhenNotAsked) {
    // Nowhere is not baked. The additional scene still loads and the loading scene still leaves.
    m_controller.LoadLevel("Nowhere", ELoadSceneMode::Single, {"Net"}, 0, 0);
    RunSeconds(0.5);
    EXPECT_THAT(LoadedScenes(), ElementsAre("Net"));

    // Opened directly, it has no request to carry out and stays.
    Scenes::Load("LoadingScene");
    RunSeconds(0.5);
    EXPECT_THAT(LoadedScenes(), ElementsAre("LoadingScene"));
}

} // namespace
