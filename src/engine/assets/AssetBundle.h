#pragma once

#include "engine/assets/Resources.h"

#include <map>

namespace engine {

/// A file of several assets that is opened and closed as one. An asset is named by its path, or by its file name
/// with or without the extension, in any case of letters.
class AssetBundle final : public Object {
public:
    /// Empty, with an error in the log, when the bundle is missing or damaged.
    static Ref<AssetBundle> LoadFromFile(const std::filesystem::path& path);
    static Ref<AssetBundle> LoadFromMemory(std::string_view bytes);
    /// The request's result is the bundle.
    static std::shared_ptr<AssetRequest> LoadFromFileAsync(std::filesystem::path path);
    static std::shared_ptr<AssetRequest> LoadFromMemoryAsync(std::string bytes);
    static void UnloadAll();

    /// The bytes of a bundle of these files, by asset path.
    static std::string Pack(std::string_view name, const std::map<std::string, std::string>& files);

    const std::string& Name() const override { return m_name; }
    std::vector<std::string> AssetNames() const;

    /// Empty when there is no such asset, or when it is damaged, which is logged.
    Ref<Object> LoadObject(std::string_view name);
    template <class T>
    Ref<T> LoadAsset(std::string_view name) {
        return LoadObject(name).template As<T>();
    }
    template <class T>
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string name) {
        return StartOperation<AssetRequest>(
            [bundle = Ref<AssetBundle>(this), name] { return bundle ? bundle->LoadAsset<T>(name) : Ref<T>(); });
    }

    /// Closes and frees the bundle. The assets loaded from it go too, or else stay for the rest of the run.
    void Unload(bool withLoadedObjects);

private:
    AssetBundle() = default;

    std::string m_name;
    std::map<std::string, std::string> m_files;
    std::map<std::string, LoadedAsset> m_loaded;
};

} // namespace engine
