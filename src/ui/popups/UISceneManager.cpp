/*
 * Instantiates screens that outlive scene changes, and takes them down in a fixed order: textures,
 * Dispose, object.
 */
#include "ui/popups/UISceneManager.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"
#include "foundation/logging/Debugger.h"

namespace game {

Ref<GameObject> UISceneManager::LoadUIPrefab(std::string_view uiPath) {
    const Ref<GameObject> screen = Instantiate(Resources::Load<GameObject>(uiPath));
    Scenes::KeepAcrossScenes(*screen);
    return screen;
}

void UISceneManager::UnLoadUIPrefab(Ref<UIBase> ui) {
    if (!ui) {
        Debugger::LogWarning("[VormiClient] ui scene is null");
        return;
    }
    // ReleaseTexture and Dispose are called on the component itself, so they come before its
    // object is destroyed.
    ui->ReleaseTexture();
    ui->Dispose();
    Destroy(ui->SceneObject());
}

} // namespace game
