#pragma once

#include "engine/scene/Scenes.h"
#include "foundation/VessaSingleton.h"
#include "framework/scenes/ChangeSceneLoaing.h"

namespace game {

/// One scene being loaded or unloaded.
struct LoadingData {
    std::string m_sceneName;
    std::shared_ptr<SceneOperation> m_async;
};

/// Replaces every loaded scene by a new set, behind the loading screen.
///
/// Set the hooks you need, then start the change, which takes them along. A change that is asked for while one is
/// running, or while `SceneController` is switching, follows it. A scene that cannot be loaded is logged and left out.
class SceneChangeController : public VessaSingleton<SceneChangeController> {
public:
    using SceneNames = std::vector<std::string>;

    /// The first scene becomes the active one.
    void StartChange(SceneNames sceneName) { StartRoutine(LoadScene(std::move(sceneName))); }
    Routine LoadScene(SceneNames nextSceneName);
    bool IsChanging() const { return m_changesEnded != m_changesAsked; }

    std::string m_loadingSceneName = "LoadingScene";
    std::function<void()> m_loadSceneMidAction; ///< Between unloading and loading. Stays for later changes.
    std::function<void()> m_loadSceneFinish;    ///< The new scenes are there, still behind the loading screen.
    Routine m_asyncLoadSceneFinish;             ///< Awaited right after that.
    std::function<void()> m_finish;             ///< The loading screen is gone.

private:
    Routine ShowLoadingScreen();
    Routine UnloadOldScenes();
    Routine LoadNewScenes(SceneNames names);
    Routine AwaitScreen(ChangeSceneLoaing::ELoadingSceneState state);
    Routine UnloadLoadingScene();
    void ShowProgress(float value);

    Ref<ChangeSceneLoaing> m_screen;
    int m_changesAsked = 0;
    int m_changesEnded = 0;
};

} // namespace game
