#pragma once

#include "foundation/scenes/SceneController.h"

namespace game {

/// Loads one scene.
class Loader : public Component {
public:
    void Run() { StartRoutine(Load()); }

    std::string scene;
    ELoadSceneMode loadMode = ELoadSceneMode::Additive;
    std::shared_ptr<SceneOperation> op;
    /// The scene that was asked for, which is held back until the manager lets it in.
    bool isMain = false;
    bool isLoading = false;

private:
    Routine Load();
};

enum class SceneStatus { Loading, Done };

/// Watches its loaders, and unloads the loading scene when all are done.
class LoaderManager : public Component {
public:
    void CreateLoader(std::string scene, ELoadSceneMode mode, bool isMain, bool isLoading);
    const std::vector<Ref<Loader>>& Loaders() const { return m_loaders; }
    void FrameStep() override;

private:
    Routine UnloadLoadingScene();

    std::vector<Ref<Loader>> m_loaders;
    bool m_doneFlag = true;
    SceneStatus m_status = SceneStatus::Loading;
};

/// Gives the manager a loader for each scene of the last `LoadLevel`.
class LoadingSceneController : public SceneController {
public:
    explicit LoadingSceneController(LoaderManager& loaderMgr) { LoadScene(loaderMgr); }

    void LoadScene(LoaderManager& loaderMgr);
};

/// Placed in the loading scene. It stays idle when that scene is up for the level flow's changer.
class LoadRequestedScene : public Component {
public:
    void FirstFrameStep() override;

private:
    std::optional<LoadingSceneController> m_loadingSC;
};

} // namespace game
