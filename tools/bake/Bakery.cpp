/*
 * Collects a bake's output in memory, then brings a folder in line with it. Resources and
 * streaming files share one map keyed by output path, which refuses a second entry for a path.
 * Assets also keep their values in a map of their own and are encoded only in WriteTo, which
 * therefore has to come after the adding. Bundled assets stay in a separate map that WriteTo does
 * not read.
 */
#include "bake/Bakery.h"

#include "bake/Yaml.h"
#include "engine/assets/Inventory.h"
#include "engine/core/Files.h"

#include <openssl/sha.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace bake {
namespace {

namespace fs = std::filesystem;

// The raw 32 bytes, not hex. Their fixed length lets Cached put them before a result and cut them
// off again.
std::string Digest(std::string_view input) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(input.data()), input.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return digest;
}

void WriteIfDifferent(const fs::path& path, const std::string& bytes) {
    if (Files::Read(path) == bytes)
        return;
    fs::remove_all(path);
    fs::create_directories(path.parent_path());
    // Flushing before the test brings out errors that would otherwise stay in the buffer, such as
    // a full disk.
    if (!std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code missingIsEmpty;
    // With the error code, a folder that does not exist yields no files instead of throwing.
    for (const auto& entry : fs::recursive_directory_iterator(folder, missingIsEmpty)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    // Directory order is unspecified, so without sorting the callers' order could differ between
    // machines.
    std::ranges::sort(files);
    return files;
}

} // namespace

std::string ContentFile::ReadText() const {
    std::optional<std::string> text = Files::Read(path);
    if (!text)
        throw ContentError("cannot read " + path.string());
    return std::move(*text);
}

Value ContentFile::ReadYaml() const {
    return ParseYaml(ReadText(), path.string());
}

Bakery::Bakery(fs::path content, fs::path cache, unsigned threads)
    : m_content(std::move(content)), m_cache(std::move(cache)), m_threads(std::max(threads, 1u)) {}

std::vector<ContentFile> Bakery::List(std::string_view folder, std::string_view extension) const {
    std::vector<ContentFile> files;
    for (const fs::path& path : FilesBelow(m_content / folder)) {
        if (extension.empty() || path.extension() == extension)
            files.push_back({path, path.lexically_relative(m_content / folder).replace_extension().generic_string()});
    }
    return files;
}

// Catches any std::exception, not just content errors, and returns false even when the same
// message is already recorded. The lock is taken only once work has thrown, so parallel attempts
// do not wait for each other.
bool Bakery::Attempt(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        const std::lock_guard lock(m_mutex);
        // A mistake in a template shows wherever that is nested.
        if (std::ranges::find(m_errors, error.what()) == m_errors.end())
            m_errors.push_back(error.what());
        return false;
    }
}

void Bakery::InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++)
            Attempt([&] { work(index); });
    };
    std::vector<std::jthread> workers;
    // The caller drains too, so three items on eight threads start two workers. The jthreads join
    // when the vector is destroyed, before the counter and the lambda they use.
    while (workers.size() + 1 < std::min<size_t>(count, m_threads))
        workers.emplace_back(drain);
    drain();
}

std::string Bakery::Cached(const std::string& name, std::string_view input,
                           const std::function<std::string()>& make) const {
    if (m_cache.empty())
        return make();
    const std::string digest = Digest(input);
    // A cache file is the input's digest followed by the result. Changed input fails the prefix
    // test, and the new result then replaces the file.
    if (const std::optional<std::string> kept = Files::Read(m_cache / name); kept && kept->starts_with(digest))
        return kept->substr(digest.size());
    std::string result = make();
    // A cache that cannot be written only costs time.
    std::ignore = Files::Replace(m_cache / name, digest + result);
    return result;
}

void Bakery::AddResource(const std::string& path, std::string bytes) {
    AddFile("resources/" + path, std::move(bytes));
}

void Bakery::AddAsset(const std::string& path, std::string_view type, Value data) {
    const std::lock_guard lock(m_mutex);
    // Reserves the path with empty bytes, so that a duplicate throws before m_assets changes;
    // WriteTo fills them in. AddFile locks again, hence the recursive mutex.
    AddFile("resources/" + path, {});
    m_assets[path] = {std::string(type), std::move(data)};
}

void Bakery::AddBundledAsset(const std::string& path, std::string_view type, Value data) {
    const std::lock_guard lock(m_mutex);
    const SourcePlace place = data.Place();
    if (!m_bundledAssets.try_emplace(path, std::string(type), std::move(data)).second)
        throw ContentError("two things would be baked to " + path, place);
}

void Bakery::AddStreaming(const std::string& path, std::string bytes) {
    AddFile("streaming/" + path, std::move(bytes));
}

bool Bakery::HasResource(const std::string& path) const {
    const std::lock_guard lock(m_mutex);
    return m_files.contains("resources/" + path);
}

void Bakery::AddFile(const std::string& path, std::string bytes) {
    const std::lock_guard lock(m_mutex);
    if (!m_files.emplace(path, std::move(bytes)).second)
        throw ContentError("two things would be baked to " + path);
}

void Bakery::WriteTo(const fs::path& folder) {
    std::vector<std::pair<const AssetFile*, std::string*>> assets;
    for (const auto& [path, asset] : m_assets)
        assets.emplace_back(&asset, &m_files.at("resources/" + path));
    // Each task writes a different string and the map itself does not change meanwhile, so no lock
    // is needed.
    InParallel(assets.size(), [&](size_t i) { *assets[i].second = assets[i].first->Encode(); });

    for (const char* ours : {"resources", "streaming"}) {
        // Stale files go first: an old file "a" would block creating the folder for "a/b".
        for (const fs::path& path : FilesBelow(folder / ours)) {
            if (!m_files.contains(path.lexically_relative(folder).generic_string()))
                fs::remove(path);
        }
    }
    for (const auto& [path, bytes] : m_files)
        WriteIfDifferent(folder / path, bytes);
    WriteIfDifferent(folder / Inventory::kFileName, Inventory::Write(m_files));
}

} // namespace bake
