#include "framework/systems/ScreenSystem.h"

#include "foundation/scenes/SceneController.h"
#include "framework/scenes/SceneChangeController.h"

namespace game {

bool ScreenSystem::SysEnter() {
    LoadScene();
    return false;
}

void ScreenSystem::LoadScene() {
    UnLoadScene();
    m_loading = StartRoutine(LoadInTurn());
}

// Started at once, the load would be undone by the change that is running, which unloads all but its own scenes.
Routine ScreenSystem::LoadInTurn() {
    co_await Until{[] { return !SceneChangeController::Instance().IsChanging() && !SceneController::IsSwitching(); }};
    SceneController::Instance().LoadLevel(m_scene, ELoadSceneMode::Single, m_beside, 0, 0);
    Scenes::Loaded().Add(this, &ScreenSystem::OnUILoaded);
}

void ScreenSystem::UnLoadScene() {
    m_loading.Stop();
    Scenes::Loaded().Remove(this, &ScreenSystem::OnUILoaded);
}

void ScreenSystem::OnUILoaded(Ref<Scene> scene, ELoadSceneMode) {
    if (scene->Name() == m_scene)
        OnScreenLoaded();
}

} // namespace game
