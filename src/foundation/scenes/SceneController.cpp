/*
 * Starts scene switches and remembers the latest one. LoadLevel records the request and loads the
 * loading scene, where a component claims the request through TakeRequest and loads the rest. The
 * request is one static object, so it outlives the scenes on both sides of a switch, and a new
 * LoadLevel replaces it whole.
 */
#include "foundation/scenes/SceneController.h"

#include "foundation/logging/Debugger.h"
#include "foundation/scenes/LoaderManager.h"

namespace game {

SceneController::Request& SceneController::LastRequest() {
    static Request request;
    return request;
}

std::shared_ptr<SceneOperation> SceneController::LoadLevel(std::string sceneName, ELoadSceneMode mode,
                                                           std::vector<std::string> additiveSceneNames,
                                                           float loadingSceneWaitTime, float showSceneWaitTime) {
    Constants::LOADING_SCENE_WAIT_TIME = loadingSceneWaitTime;
    Constants::SHOW_SCENE_WAIT_TIME = showSceneWaitTime;
    // Braced initializers run in order, so the active scene's name is read before the loading
    // scene's load begins.
    LastRequest() = {.scene = std::move(sceneName),
                     .loadMode = mode,
                     .previousScene = Scenes::Active() ? Scenes::Active()->Name() : "",
                     .additiveScene = std::move(additiveSceneNames),
                     .loadingScene = Scenes::LoadAsync(Constants::LOADING_SCENE_NAME, mode),
                     .waiting = true};
    return LastRequest().loadingScene;
}

std::shared_ptr<SceneOperation> SceneController::LoadPreviousScene(float loadingSceneWaitTime) {
    const std::string& previous = LastRequest().previousScene;
    if (previous.find_first_not_of(" \t\r\n") == std::string::npos) {
        Debugger::LogError("[Vormi Utils] There is currently no any previous scene yet");
        return nullptr;
    }
    // LoadLevel takes the name by value, which copies it before the request that `previous` refers
    // into is overwritten.
    return LoadLevel(previous, ELoadSceneMode::Single, {}, loadingSceneWaitTime, 0);
}

std::shared_ptr<SceneOperation> SceneController::UnLoadLevel(std::string sceneName) {
    return Scenes::UnloadAsync(std::move(sceneName));
}

bool SceneController::IsSwitching() {
    const Request& request = LastRequest();
    // Until the request is taken its LoaderManager does not exist, so the load itself is asked;
    // afterwards the manager lives in the loading scene and goes with it.
    return request.waiting ? !request.loadingScene->Failed() : bool(FindObjectOfType<LoaderManager>());
}

bool SceneController::TakeRequest() {
    return std::exchange(LastRequest().waiting, false);
}

} // namespace game
