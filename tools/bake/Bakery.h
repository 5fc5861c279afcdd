#pragma once

#include "engine/assets/Asset.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <typeindex>

namespace bake {

using namespace engine;

/// One file of the content folder.
struct ContentFile {
    std::filesystem::path path;
    /// Its path below the folder that was listed, without the extension: "loot/Bench".
    std::string name;

    std::string ReadText() const;
    Value ReadYaml() const;
    SourcePlace Line(int line) const { return SourcePlace::At(path.string(), line); }
};

/// What the steps of one bake share: the content, the output and the errors found so far. A step reports a mistake
/// in the content by throwing a `ContentError`. Output may be added from several threads.
class Bakery {
public:
    /// `threads` is how many of them `InParallel` works on at once, the caller's own among them.
    Bakery(std::filesystem::path content, std::filesystem::path cache, unsigned threads = 1);

    /// The files in and below a folder of the content with that extension (or any, when empty), sorted.
    std::vector<ContentFile> List(std::string_view folder, std::string_view extension) const;
    const std::filesystem::path& ContentFolder() const { return m_content; }

    /// Runs `work`; a `ContentError` is recorded and the bake goes on, so that one run shows many mistakes.
    bool Attempt(const std::function<void()>& work);
    /// Attempts `work(0)` to `work(count - 1)` on the bakery's threads.
    void InParallel(size_t count, const std::function<void(size_t)>& work);
    const std::vector<std::string>& Errors() const { return m_errors; }

    /// What `make` returns, remembered between bakes for as long as `input` stays the same.
    std::string Cached(const std::string& name, std::string_view input, const std::function<std::string()>& make) const;

    /// A built-in resource, byte for byte: a `TextAsset` to the game.
    void AddResource(const std::string& path, std::string bytes);
    /// A built-in resource that the asset class named `type` reads from `data`. The bake ends by loading each one.
    void AddAsset(const std::string& path, std::string_view type, Value data);
    /// The same for an asset of the catalogue, whose path starts with "Assets/AssetBundle/".
    void AddBundledAsset(const std::string& path, std::string_view type, Value data);
    void AddStreaming(const std::string& path, std::string bytes);
    bool HasResource(const std::string& path) const;

    /// State that steps hand to later ones, such as the tables' rows: one `T` a bake, made on first use.
    template <class T>
    T& Shared() {
        const std::lock_guard lock(m_mutex);
        std::shared_ptr<void>& slot = m_shared[typeid(T)];
        if (!slot) {
            if constexpr (std::is_constructible_v<T, Bakery&>)
                slot = std::make_shared<T>(*this);
            else
                slot = std::make_shared<T>();
        }
        return *static_cast<T*>(slot.get());
    }

    /// For the last steps: what has been added, by path.
    const std::map<std::string, AssetFile>& Assets() const { return m_assets; }
    const std::map<std::string, AssetFile>& BundledAssets() const { return m_bundledAssets; }

    /// Makes `folder` hold exactly the output, touching only the files that differ.
    void WriteTo(const std::filesystem::path& folder);

private:
    void AddFile(const std::string& path, std::string bytes);

    std::filesystem::path m_content;
    std::filesystem::path m_cache;
    unsigned m_threads;
    mutable std::recursive_mutex m_mutex;
    std::map<std::string, std::string> m_files;
    std::map<std::string, AssetFile> m_assets;
    std::map<std::string, AssetFile> m_bundledAssets;
    std::map<std::type_index, std::shared_ptr<void>> m_shared;
    std::vector<std::string> m_errors;
};

} // namespace bake
