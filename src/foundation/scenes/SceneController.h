#pragma once

#include "engine/scene/Scenes.h"
#include "foundation/Engine.h"
#include "foundation/Singleton.h"

namespace game {

struct Constants {
    static constexpr const char* LOADING_SCENE_NAME = "LoadingScene";
    static inline float LOADING_SCENE_WAIT_TIME = 1.5f;
    /// How long the loading scene stays once everything is in.
    static inline float SHOW_SCENE_WAIT_TIME = 0.5f;
};

/// Switches scenes by way of the loading scene, whose `LoadRequestedScene` then loads what was asked for.
/// The level flow has a scene changer of its own.
class SceneController : public Singleton<SceneController> {
public:
    /// `mode` is how the loading scene is loaded; the others always come in beside it. Returns that first load.
    std::shared_ptr<SceneOperation> LoadLevel(std::string sceneName, ELoadSceneMode mode,
                                              std::vector<std::string> additiveSceneNames, float loadingSceneWaitTime,
                                              float showSceneWaitTime);
    /// Null, with an error in the log, before the first switch.
    std::shared_ptr<SceneOperation> LoadPreviousScene(float loadingSceneWaitTime);
    std::shared_ptr<SceneOperation> UnLoadLevel(std::string sceneName);

    /// From a `LoadLevel` until its loading scene has gone again.
    static bool IsSwitching();
    /// Whether the loading scene has come up for a `LoadLevel`, rather than for the other changer. True once for each.
    static bool TakeRequest();

protected:
    /// The last switch that was asked for.
    struct Request {
        std::string scene;
        ELoadSceneMode loadMode = ELoadSceneMode::Single;
        std::string previousScene;
        std::vector<std::string> additiveScene;
        std::shared_ptr<SceneOperation> loadingScene;
        bool waiting = false; ///< For the loading scene to take it.
    };

    static Request& LastRequest();
};

} // namespace game
