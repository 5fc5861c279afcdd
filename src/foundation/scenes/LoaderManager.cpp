/*
 * Runs the loading scene's part of a switch. LoadRequestedScene takes the pending request and adds
 * a LoaderManager; the controller then creates one Loader per requested scene, and the manager
 * polls them in FrameStep until it can unload the loading scene. Both sides share each Loader's
 * operation: Load starts it, and FrameStep gives the main scene its permission to activate.
 */
#include "foundation/scenes/LoaderManager.h"

#include "foundation/logging/Debugger.h"

namespace game {
namespace {

/// A load's progress while it waits for its activation.
constexpr float kReady = 0.9f;

} // namespace

Routine Loader::Load() {
    op = Scenes::LoadAsync(scene, loadMode);
    while (op->Progress() < kReady)
        co_await EndOfFrame{};
    co_await EndOfFrame{};
    op->SetAllowSceneActivation(isLoading || !isMain);
    Debugger::Log("loading complete!!! {0}", scene);
}

void LoaderManager::CreateLoader(std::string scene, ELoadSceneMode mode, bool isMain, bool isLoading) {
    m_status = SceneStatus::Loading;
    const Ref<Loader> loader = Owner().AddComponent<Loader>();
    loader->scene = std::move(scene);
    loader->loadMode = mode;
    loader->isMain = isMain;
    loader->isLoading = isLoading;
    m_loaders.push_back(loader);
    loader->Run();
}

void LoaderManager::FrameStep() {
    // Worked out anew each frame. A loader that is not far enough returns early and skips the
    // completion test below, whatever the flag holds.
    m_doneFlag = true;
    for (const Ref<Loader>& loader : m_loaders) {
        SceneOperation& op = *loader->op;
        m_doneFlag &= op.IsDone();
        if (loader->isMain ? op.Progress() < kReady : !op.AllowSceneActivation())
            return;
        if (loader->isMain)
            op.SetAllowSceneActivation(true);
    }
    if (m_doneFlag && m_status == SceneStatus::Loading) {
        // Leaving Loading makes the unload start once; CreateLoader sets it back, so a loader
        // added later leads to another.
        m_status = SceneStatus::Done;
        StartRoutine(UnloadLoadingScene());
    }
}

Routine LoaderManager::UnloadLoadingScene() {
    co_await Seconds{Constants::SHOW_SCENE_WAIT_TIME};
    Scenes::UnloadAsync(Constants::LOADING_SCENE_NAME);
}

void LoadingSceneController::LoadScene(LoaderManager& loaderMgr) {
    const Request& request = LastRequest();
    if (request.scene.empty())
        return Debugger::LogWarning("[VormiUtils] scene is null");
    // Additive keeps the loading scene, and the manager in it, in place; the request's own mode
    // was already used for the loading scene.
    loaderMgr.CreateLoader(request.scene, ELoadSceneMode::Additive, true, false);
    for (const std::string& name : request.additiveScene)
        loaderMgr.CreateLoader(name, ELoadSceneMode::Additive, false, false);
}

void LoadRequestedScene::FirstFrameStep() {
    if (SceneController::TakeRequest())
        m_loadingSC.emplace(*Owner().AddComponent<LoaderManager>());
}

} // namespace game
