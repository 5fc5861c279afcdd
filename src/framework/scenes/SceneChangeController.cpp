/*
 * Runs a scene change as one routine: it shows the loading scene, unloads the others, loads the
 * new set beside it, then lets the screen out and unloads it. Changes queue by number, each
 * waiting until `m_changesEnded` reaches its turn. The finishing hooks are taken at the start, so
 * those set later belong to a later change. Waits on the screen pass at once when there is none.
 */
#include "framework/scenes/SceneChangeController.h"

#include "foundation/logging/Debugger.h"
#include "foundation/scenes/SceneController.h"

#include <ranges>

namespace game {
namespace {

using EScreenState = ChangeSceneLoaing::ELoadingSceneState;

// Logs a hook's exception and lets the change go on. Were it to escape before `m_changesEnded` is
// raised, the changes queued behind would wait forever.
void RunHook(std::function<void()> hook, std::string_view failure) {
    try {
        if (hook)
            hook();
    } catch (const std::exception& error) {
        Debugger::LogError(failure, Describe(error));
    }
}

Routine AwaitHook(Routine hook) {
    try {
        co_await hook;
    } catch (const std::exception& error) {
        Debugger::LogError("加载场景结束前,回调报错,{0}", Describe(error));
    }
}

LoadingData LoadHeld(const std::string& name) {
    LoadingData load{name, Scenes::LoadAsync(name, ELoadSceneMode::Additive)};
    // Held back, so that the caller decides when the scene comes in.
    load.m_async->SetAllowSceneActivation(false);
    return load;
}

/// One that failed, which the engine has logged, is done too.
bool IsDone(const LoadingData& data) {
    return data.m_async->IsDone();
}

// A failed load counts as begun, so it cannot hold up the others.
bool HasBegun(const LoadingData& load) {
    return IsDone(load) || load.m_async->Progress() >= 0.1f;
}

} // namespace

Routine SceneChangeController::LoadScene(SceneNames nextSceneName) {
    // Taken before the check for an empty list, so a refused change does not leave its hooks to
    // the next one.
    const std::function<void()> loadSceneFinish = std::exchange(m_loadSceneFinish, {});
    Routine asyncLoadSceneFinish = std::exchange(m_asyncLoadSceneFinish, {});
    const std::function<void()> finish = std::exchange(m_finish, {});
    if (nextSceneName.empty()) {
        Debugger::LogError("切换场景失败,没有要加载的场景");
        co_return;
    }
    // The first change gets turn 0 and finds `m_changesEnded` at 0; one asked for meanwhile gets 1
    // and waits for the first to end. A refused change takes no number, as nothing would ever
    // count it as ended.
    const int turn = m_changesAsked++;
    co_await Until{[&] { return m_changesEnded == turn && !SceneController::IsSwitching(); }};

    Debugger::Log("开始切换场景");
    co_await ShowLoadingScreen();
    co_await UnloadOldScenes();
    // Read only now, so an action set while this change was queued still runs.
    if (m_loadSceneMidAction) {
        RunHook(m_loadSceneMidAction, "加载场景中回调报错:{0}");
        co_await EndOfFrame{};
    }
    co_await LoadNewScenes(std::move(nextSceneName));

    // `StartOut` finishes only on a full bar, so the bar must be sent to 1 for the wait below to
    // end.
    ShowProgress(1);
    if (m_screen)
        m_screen->StartOut();
    RunHook(loadSceneFinish, "加载场景结束前,回调报错,{0}");
    co_await AwaitHook(std::move(asyncLoadSceneFinish));
    co_await AwaitScreen(EScreenState::OutFinish);
    co_await UnloadLoadingScene();

    Debugger::Log("切换场景完成");
    // Raised before the last hook, so that a change started from `finish` need not wait for this
    // one.
    ++m_changesEnded;
    RunHook(finish, "加载场景结束,回调报错,{0}");
}

Routine SceneChangeController::ShowLoadingScreen() {
    Debugger::Log("加载loading场景");
    const LoadingData load = LoadHeld(m_loadingSceneName);
    SceneOperation& operation = *load.m_async;
    co_await Until{[&] {
        Debugger::Log("LoadingScene:progress:{0},isDone:{1},allowSceneActivation:{2}", operation.Progress(),
                      operation.IsDone(), operation.AllowSceneActivation());
        // A held load is not done until it is activated, so waiting for `IsDone` alone would not
        // end.
        return operation.IsDone() || operation.Progress() >= 0.9f;
    }};
    operation.SetAllowSceneActivation(true);
    co_await Until{[&] { return operation.IsDone(); }};

    if (const Ref<Scene> scene = Scenes::Find(m_loadingSceneName))
        Scenes::SetActive(scene);
    // Looked for only once the scene is in, for its objects are not there earlier.
    m_screen = FindObjectOfType<ChangeSceneLoaing>();
    if (m_screen)
        m_screen->StartIn();
    else
        Debugger::LogError("{0}中没有ChangeSceneLoaing", m_loadingSceneName);
    // The old scenes may go only when the screen has finished coming in.
    co_await AwaitScreen(EScreenState::Stay);
}

Routine SceneChangeController::UnloadOldScenes() {
    Debugger::Log("卸载资源缓存");
    ShowProgress(0.1f);
    const std::vector<Ref<Scene>> scenes = Scenes::All();
    Debugger::Log("卸载当前场景,场景数量:{0}", scenes.size());
    std::vector<LoadingData> unloads;
    for (const Ref<Scene>& scene : scenes | std::views::reverse) {
        // The loading scene is spared, as it covers the gap until the new scenes are in.
        if (scene->Name() != m_loadingSceneName)
            unloads.push_back({scene->Name(), Scenes::UnloadAsync(scene->Name())});
    }
    co_await Until{[&] { return std::ranges::all_of(unloads, IsDone); }};
    ShowProgress(0.2f);
    co_await EndOfFrame{};
}

Routine SceneChangeController::LoadNewScenes(SceneNames names) {
    Debugger::Log("加载新场景:{0}", names.size());
    std::vector<LoadingData> loads;
    std::ranges::transform(names, std::back_inserter(loads), LoadHeld);
    // No scene is let in until every load has begun or failed; then all are released together.
    co_await Until{[&] { return std::ranges::all_of(loads, HasBegun); }};

    Debugger::Log("准备完成场景加载");
    ShowProgress(0.5f);
    for (const LoadingData& load : loads)
        load.m_async->SetAllowSceneActivation(true);
    co_await Until{[&] { return std::ranges::all_of(loads, IsDone); }};

    // If the first scene failed to load, the active scene is left as it is.
    if (const Ref<Scene> first = Scenes::Find(names.front()))
        Scenes::SetActive(first);
    Debugger::Log("完成新场景加载:{0}", names.size());
    ShowProgress(0.8f);
    co_await AwaitScreen(EScreenState::Stay);
}

// `Stay` and `OutFinish` last until the screen is told to start in or out again, so a wait that
// begins late still finds them.
Routine SceneChangeController::AwaitScreen(EScreenState state) {
    co_await Until{[&] { return !m_screen || m_screen->m_loadingSceneState == state; }};
}

Routine SceneChangeController::UnloadLoadingScene() {
    Debugger::Log("卸载loading场景");
    // Waited for, because the next change in the queue loads a scene of the same name.
    const std::shared_ptr<SceneOperation> unload = Scenes::UnloadAsync(m_loadingSceneName);
    co_await Until{[&] {
        Debugger::Log("LoadingScene:progress:{0},isDone:{1}", unload->Progress(), unload->IsDone());
        return unload->IsDone();
    }};
}

void SceneChangeController::ShowProgress(float value) {
    if (m_screen)
        m_screen->SetSliderValue(value);
}

} // namespace game
