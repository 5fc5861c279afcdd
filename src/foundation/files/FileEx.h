#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <memory>

namespace game {

/// Files wherever they lie, in the application's package too.
class FileEx {
public:
    static std::string streamingAssetsPath();

    /// A path below `streamingAssetsPath` gives an `AndroidAssetStream`. Throws a `filesystem_error` when the file
    /// cannot be opened.
    static std::unique_ptr<std::istream> OpenRead(const std::string& path);
    /// The rest of a stream. Throws `std::length_error` when that is more than `limit` bytes.
    static std::string ReadToEnd(std::istream& stream, size_t limit = SIZE_MAX);
    /// Throws a `filesystem_error` when there is no such file.
    static uintmax_t GetFileLength(const std::filesystem::path& path) { return std::filesystem::file_size(path); }

    // When one of these two fails, it logs why and deletes the file.

    /// Leaves a file of that many zeros.
    static bool SetFileLength(const std::filesystem::path& path, int64_t length);
    /// Leaves a file of one Protocol Buffers message. Its body is in "data/wire/SaveAsset.h", beside the codec.
    template <class T>
    static bool SaveAsset(const std::filesystem::path& path, const T& asset);

private:
    static void Overwrite(const std::filesystem::path& path, std::string_view bytes);
    static bool WriteOrDelete(const std::filesystem::path& path, const std::function<void()>& write);
};

} // namespace game
