#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/scene/Scenes.h"
#include "foundation/Engine.h"

namespace game {

/// Loads the built-in resources; or, in bundle mode, which the game never switches on, from a few big bundles.
class ResLoader {
public:
    static void Init(bool use_ab, std::string ab_path);

    /// Empty when there is no such `T`.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        const Ref<AssetBundle> bundle = BundleOf(path);
        return bundle ? bundle->LoadAsset<T>(path) : Resources::Load<T>(path);
    }

    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view path) {
        const Ref<AssetBundle> bundle = BundleOf(path);
        if (!bundle)
            return Resources::LoadAll<T>(path);
        std::vector<Ref<T>> assets;
        for (const std::string& name : bundle->AssetNames()) {
            if (const Ref<T> asset = name.starts_with(path) ? bundle->LoadAsset<T>(name) : nullptr)
                assets.push_back(asset);
        }
        return assets;
    }

    template <class T>
    static std::shared_ptr<AssetRequest> LoadAsync(const std::string& path) {
        const Ref<AssetBundle> bundle = BundleOf(path);
        return bundle ? bundle->LoadAssetAsync<T>(path) : Resources::LoadAsync<T>(path);
    }

    /// Empty for an operation that loads no asset.
    static Ref<Object> GetAsyncAsset(const std::shared_ptr<Operation>& operation);
    static void UnloadAsset(Ref<Object> asset);

    static void LoadUI(const std::string& name);
    static std::shared_ptr<SceneOperation> LoadUIAsync(std::string name);
    static std::shared_ptr<SceneOperation> LoadUIAdditiveAsync(std::string name);

private:
    static Ref<AssetBundle> BundleOf(std::string_view path);
};

} // namespace game
