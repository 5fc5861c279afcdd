/*
 * Finds assets by path in one shared store and loads them from the mounted folder on first use.
 * Requests go through `Lookup`, which splits off an inner name, to `RequireFile`, which answers
 * from the store or calls `LoadFile`. `Mount` must come first, as it sets the root that paths are
 * resolved against. Failures travel as `ContentError`: `Require` lets them through, while
 * `LoadObject` turns them into an empty result.
 */
#include "engine/assets/Resources.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace engine {
namespace {

struct Store {
    std::filesystem::path root;
    std::map<std::string, LoadedAsset, std::less<>> loaded;
    /// Being loaded, to catch an asset that refers back to itself.
    std::set<std::string> loading;
};

/// Never freed: `UnloadAll` empties it while the rest of the engine still stands.
Store& TheStore() {
    static Store& store = *new Store;
    return store;
}

std::string Normalised(std::string_view path) {
    std::string normalised(path);
    std::ranges::replace(normalised, '\\', '/');
    return normalised;
}

/// Empty for a path that would leave the resources folder.
std::filesystem::path FileOf(std::string_view path) {
    const std::filesystem::path relative = Normalised(path);
    return Files::StaysInside(relative) ? TheStore().root / "resources" / relative : std::filesystem::path();
}

Object& LoadFile(const std::string& path) {
    Store& store = TheStore();
    std::optional<std::string> bytes = Resources::ReadBytes(path);
    if (!bytes)
        throw ContentError(fmt::format("there is no asset \"{}\"", path));
    // A path already in the set is being loaded further up the call stack, as when "a" needs "b"
    // and "b" needs "a".
    if (!store.loading.insert(path).second)
        throw ContentError(fmt::format("the asset \"{}\" refers to itself", path));
    try {
        LoadedAsset asset(path, std::move(*bytes));
        store.loading.erase(path);
        // `RequireFile` also comes here for an entry whose object is gone. `emplace` would keep
        // that old entry, so it is removed first.
        store.loaded.erase(path);
        return *store.loaded.emplace(path, std::move(asset)).first->second.Get();
    } catch (const std::exception& error) {
        // Without this, the next attempt would be taken for an asset that refers to itself.
        store.loading.erase(path);
        throw ContentError(fmt::format("cannot load \"{}\": {}", path, error.what()));
    }
}

Object& RequireFile(std::string_view path) {
    const std::string normalised = Normalised(path);
    const auto known = TheStore().loaded.find(normalised);
    return known != TheStore().loaded.end() && known->second.Get() ? *known->second.Get() : LoadFile(normalised);
}

/// The asset that "file" or "file#inner" means; empty when the file has no such inner asset.
Ref<Object> Lookup(std::string_view path) {
    // "ui/atlas#icon" gives the file "ui/atlas" and the inner name "icon".
    const size_t hash = path.find('#');
    Object& outer = RequireFile(path.substr(0, hash));
    if (hash == std::string_view::npos)
        return outer;
    // A template is no `Asset`, so it has no inner assets and the result is empty.
    auto* container = dynamic_cast<Asset*>(&outer);
    return container ? container->Inner(path.substr(hash + 1)) : Ref<Object>();
}

} // namespace

void AssetRequest::Advance() {
    // Taking the function out of `m_load` frees what it captured once the load has run.
    m_result = std::exchange(m_load, {})();
    Finish();
}

void Resources::Mount(const std::filesystem::path& assets) {
    // Stored paths are relative to the root, so assets of the old folder would otherwise answer
    // for the new one.
    UnloadAll();
    TheStore().root = assets;
    try {
        const std::optional<std::string> settings = ReadBytes("settings");
        if (!settings)
            throw ContentError("it holds no baked game");
        SetProjectSettings(AssetFile::Decode(*settings).data);
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("cannot use the assets folder {}: {}", assets.string(), error.what()));
    }
}

std::filesystem::path Resources::StreamingAssetsPath() {
    return TheStore().root / "streaming";
}

bool Resources::Exists(std::string_view path) {
    std::error_code ignored;
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    return std::filesystem::is_regular_file(FileOf(path), ignored);
}

std::optional<std::string> Resources::ReadBytes(std::string_view path) {
    return Files::Read(FileOf(path));
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FileOf(folder), ignored)) {
        if (entry.is_regular_file())
            paths.push_back(entry.path().lexically_relative(TheStore().root / "resources").generic_string());
    }
    // Directories are walked in no fixed order, so sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

Object& Resources::Require(std::string_view path) {
    const Ref<Object> asset = Lookup(path);
    if (!asset)
        throw ContentError(fmt::format("there is no asset \"{}\"", path));
    return *asset;
}

Ref<Object> Resources::LoadObject(std::string_view path) {
    try {
        return Lookup(path);
    } catch (const ContentError& error) {
        // A missing file is an ordinary answer and stays silent; one that exists but failed to
        // load is logged.
        if (Exists(path.substr(0, path.find('#'))))
            Log::Error(error.what());
        return {};
    }
}

void Resources::Unload(Ref<Object> asset) {
    std::erase_if(TheStore().loaded, [&](const auto& entry) { return entry.second.Get() == asset; });
}

void Resources::UnloadAll(std::string_view prefix) {
    // The default empty prefix matches every path, which empties the store.
    std::erase_if(TheStore().loaded, [&](const auto& entry) { return entry.first.starts_with(prefix); });
}

} // namespace engine
