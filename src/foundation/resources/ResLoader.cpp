/*
 * Chooses between built-in resources and bundles by the start of the path. The bundles sit in one
 * shared BundleMode, are opened on first demand and then kept, so Init has to set the mode and
 * folder before the first load. An empty bundle from BundleOf tells the loading templates to use
 * Resources instead.
 */
#include "foundation/resources/ResLoader.h"

namespace game {
namespace {

struct BundleMode {
    bool m_use_ab = false;
    std::string m_ab_path;
    Ref<AssetBundle> m_data, m_world_res, m_world_scene, m_ui_res, m_ui_scene;

    Ref<AssetBundle> Open(Ref<AssetBundle>& bundle, const char* file) const {
        // A bundle that failed to open stays empty and is tried again on the next call.
        if (m_use_ab && !bundle)
            bundle = AssetBundle::LoadFromFile(m_ab_path + file);
        return bundle;
    }

    Ref<AssetBundle> OpenUi() {
        Open(m_ui_res, "/ui_res.asset");
        Open(m_ui_scene, "/ui_scene.asset");
        return m_ui_res;
    }

    Ref<AssetBundle> OpenWorld() {
        Open(m_world_res, "/world_res.asset");
        Open(m_world_scene, "/world_scene.asset");
        return m_world_res;
    }
};

BundleMode& Mode() {
    static BundleMode mode;
    return mode;
}

} // namespace

void ResLoader::Init(bool use_ab, std::string ab_path) {
    Mode().m_use_ab = use_ab;
    Mode().m_ab_path = std::move(ab_path);
}

// In bundle mode, a path starting with "UI" goes to the UI bundles, "AI" to the built-in
// resources, and an unlisted start to the world bundles.
Ref<AssetBundle> ResLoader::BundleOf(std::string_view path) {
    if (!Mode().m_use_ab || path.starts_with("AI"))
        return {};
    if (path.starts_with("Data"))
        return Mode().Open(Mode().m_data, "/data.asset");
    return path.starts_with("UI") ? Mode().OpenUi() : Mode().OpenWorld();
}

Ref<Object> ResLoader::GetAsyncAsset(const std::shared_ptr<Operation>& operation) {
    const auto* request = dynamic_cast<const AssetRequest*>(operation.get());
    return request ? request->Result() : Ref<Object>();
}

void ResLoader::UnloadAsset(Ref<Object> asset) {
    // In bundle mode this does nothing.
    if (!Mode().m_use_ab)
        Resources::Unload(asset);
}

void ResLoader::LoadUI(const std::string& name) {
    Mode().OpenUi();
    Scenes::Load(name);
}

std::shared_ptr<SceneOperation> ResLoader::LoadUIAsync(std::string name) {
    Mode().OpenUi();
    return Scenes::LoadAsync(std::move(name));
}

std::shared_ptr<SceneOperation> ResLoader::LoadUIAdditiveAsync(std::string name) {
    Mode().OpenUi();
    return Scenes::LoadAsync(std::move(name), ELoadSceneMode::Additive);
}

} // namespace game
