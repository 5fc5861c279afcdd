#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Operation.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

/// An asset that arrives in the next frame.
class AssetRequest final : public Operation {
public:
    explicit AssetRequest(std::function<Ref<Object>()> load) : m_load(std::move(load)) {}

    /// Empty until it is done, and when there is no such asset.
    Ref<Object> Result() const { return m_result; }

private:
    void Advance() override;

    std::function<Ref<Object>()> m_load;
    Ref<Object> m_result;
};

/// The built-in resources. A path is a file's path below the resources folder, with either kind of slash.
/// Each asset is loaded once and stays until it is unloaded.
namespace Resources {

/// Opens a baked assets folder and reads its settings. Throws a `ContentError` when it is missing or damaged.
void Mount(const std::filesystem::path& assets);
/// The folder of the streaming assets, which are read as plain files.
std::filesystem::path StreamingAssetsPath();

bool Exists(std::string_view path);
std::optional<std::string> ReadBytes(std::string_view path);
/// The paths of all resources in and below `folder`, sorted.
std::vector<std::string> List(std::string_view folder);

/// Throws a `ContentError` when the asset is missing or damaged.
Object& Require(std::string_view path);
/// Empty when it is missing, or damaged, which is logged.
Ref<Object> LoadObject(std::string_view path);

/// Empty too when the asset is no `T`.
template <class T>
Ref<T> Load(std::string_view path) {
    return LoadObject(path).template As<T>();
}

template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> assets;
    for (const std::string& path : List(folder)) {
        if (const Ref<T> asset = Load<T>(path))
            assets.push_back(asset);
    }
    return assets;
}

template <class T>
std::shared_ptr<AssetRequest> LoadAsync(std::string path) {
    return StartOperation<AssetRequest>([path] { return Ref<Object>(Load<T>(path)); });
}

void Unload(Ref<Object> asset);
/// Unloads every asset whose path starts with `prefix`.
void UnloadAll(std::string_view prefix = {});

} // namespace Resources

} // namespace engine
