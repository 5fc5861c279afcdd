#include "framework/systems/ScreenSystem.h"

#include "foundation/scenes/SceneController.h"

namespace game {

bool ScreenSystem::SysEnter() {
    LoadScene();
    return false;
}

void ScreenSystem::LoadScene() {
    SceneController::Instance().LoadLevel(m_scene, ELoadSceneMode::Single, m_beside, 0, 0);
    Scenes::Loaded().Add(this, &ScreenSystem::OnUILoaded);
}

void ScreenSystem::OnUILoaded(Ref<Scene> scene, ELoadSceneMode) {
    if (scene->Name() == m_scene)
        OnScreenLoaded();
}

} // namespace game
