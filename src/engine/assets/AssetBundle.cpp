/*
 * Opens packed files as bundles and builds the assets in them on demand. A shared shelf owns the
 * open bundles, and callers get only a `Ref`. Opening copies the files' bytes but builds nothing,
 * so a damaged asset shows up when `LoadObject` asks for it; one that loads is kept for later
 * calls.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <fmt/core.h>

#include <list>

namespace engine {
namespace {

struct Shelf {
    std::vector<std::unique_ptr<AssetBundle>> open;
    /// Assets that outlived their bundle.
    std::list<LoadedAsset> kept;
};

Shelf& TheShelf() {
    // Allocated and not freed, so no static destructor runs at exit; `UnloadAll` is what destroys
    // its contents.
    static Shelf& shelf = *new Shelf;
    return shelf;
}

bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool HasFileName(std::string_view path, std::string_view name) {
    const std::string_view file = path.substr(path.rfind('/') + 1);
    // For "ui/Button.png" both "button.png" and "button" match.
    return SameLetters(file, name) || SameLetters(file.substr(0, file.rfind('.')), name);
}

} // namespace

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) {
        Log::Error("Cannot open the asset bundle " + path.string());
        return {};
    }
    return LoadFromMemory(*bytes);
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes) {
    try {
        const AssetFile file = AssetFile::Decode(bytes);
        if (file.type != AssetFile::kBundle)
            throw ContentError("it is a " + file.type);
        std::unique_ptr<AssetBundle> bundle(new AssetBundle);
        bundle->m_name = file.data.Require("name").AsText();
        for (const auto& [path, content] : file.data.Require("files").Entries())
            bundle->m_files[path] = content.AsBlob();
        return *TheShelf().open.emplace_back(std::move(bundle));
    } catch (const ContentError& error) {
        Log::Error(fmt::format("Cannot read an asset bundle: {}", error.what()));
        return {};
    }
}

std::shared_ptr<AssetRequest> AssetBundle::LoadFromFileAsync(std::filesystem::path path) {
    return StartOperation<AssetRequest>([path = std::move(path)] { return LoadFromFile(path); });
}

std::shared_ptr<AssetRequest> AssetBundle::LoadFromMemoryAsync(std::string bytes) {
    return StartOperation<AssetRequest>([bytes = std::move(bytes)] { return LoadFromMemory(bytes); });
}

void AssetBundle::UnloadAll() {
    // This also frees the assets in `kept`, not just the open bundles and what they loaded.
    TheShelf() = {};
}

std::string AssetBundle::Pack(std::string_view name, const std::map<std::string, std::string>& files) {
    Value packed = Value::Map();
    for (const auto& [path, bytes] : files)
        packed.Set(path, Value::Blob(bytes));
    return AssetFile{std::string(AssetFile::kBundle), Value::Map({{"name", name}, {"files", packed}})}.Encode();
}

std::vector<std::string> AssetBundle::AssetNames() const {
    const auto names = m_files | std::views::keys;
    return {names.begin(), names.end()};
}

Ref<Object> AssetBundle::LoadObject(std::string_view name) {
    // A full path wins over a bare file name; of several files with the same name, the first in
    // path order is taken.
    auto file = std::ranges::find_if(m_files, [&](const auto& entry) { return SameLetters(entry.first, name); });
    if (file == m_files.end())
        file = std::ranges::find_if(m_files, [&](const auto& entry) { return HasFileName(entry.first, name); });
    if (file == m_files.end())
        return {};
    try {
        // The stem serves as the path, so a plain "ui/Button.png" gives an asset named "Button".
        const std::string stem = std::filesystem::path(file->first).stem();
        // Builds the asset only if the path has no entry yet. A constructor that throws leaves no
        // entry, so the next call tries again and logs again.
        return m_loaded.try_emplace(file->first, stem, file->second).first->second.Get();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Cannot load {} from the bundle {}: {}", file->first, m_name, error.what()));
        return {};
    }
}

void AssetBundle::Unload(bool withLoadedObjects) {
    if (!withLoadedObjects) {
        // Moving empties the entries left in `m_loaded`, so destroying the bundle does not touch
        // these assets.
        for (auto& [path, asset] : m_loaded)
            TheShelf().kept.push_back(std::move(asset));
    }
    // Destroys this bundle, so it must stay the last step, with no member used after it.
    std::erase_if(TheShelf().open, [self = this](const auto& bundle) { return bundle.get() == self; });
}

} // namespace engine
