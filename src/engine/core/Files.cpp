/*
 * Reads whole files, replaces them through a temporary neighbour and makes throwaway folders. The
 * POSIX calls report through errno, which is turned into a `std::error_code` at once, before
 * another call can change it. `Replace` uses the same open, sync and close helper twice: first for
 * the new file, then for its folder.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace engine::Files {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return LastError();
        // A write may take only some of the bytes. An interrupted one returns -1, which counts as
        // 0 here, so the same bytes are tried again.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return {};
}

/// Opens `path`, writes `bytes`, syncs and closes, and returns the first failure.
std::error_code WriteAndSync(const std::filesystem::path& path, int flags, mode_t mode, std::string_view bytes) {
    const int file = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    if (file < 0)
        return LastError();
    std::error_code error = WriteAll(file, bytes);
    if (!error && ::fsync(file) != 0)
        error = LastError();
    // The descriptor is closed on every path, but a failure to close must not hide an earlier
    // error.
    if (::close(file) != 0 && !error)
        error = LastError();
    return error;
}

} // namespace

std::optional<std::string> Read(const std::filesystem::path& path) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has shrunk since it was measured gives a short read, which fails the stream and
    // yields nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

std::error_code Replace(const std::filesystem::path& path, std::string_view bytes, EAccess access) {
    // A bare file name has an empty parent, which could not be created or opened as a folder.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::filesystem::path beside = path.string() + ".tmp";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return error;

    // What an earlier run left there may have other permissions.
    ::unlink(beside.c_str());
    error = WriteAndSync(beside, O_WRONLY | O_CREAT | O_EXCL, access == EAccess::OwnerOnly ? 0600 : 0666, bytes);
    if (!error && ::rename(beside.c_str(), path.c_str()) != 0)
        error = LastError();
    if (error) {
        ::unlink(beside.c_str());
        return error;
    }
    // With no bytes to write, this only syncs the folder, so that the rename itself is durable. An
    // error from here comes when `path` already holds the new bytes.
    return WriteAndSync(folder, O_RDONLY | O_DIRECTORY, 0, {});
}

bool StaysInside(const std::filesystem::path& path) {
    // Compares whole components: "a..b" passes, while "a/../b" is refused even though it would end
    // up inside.
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tovalund-XXXXXX";
    // `mkdtemp` overwrites the X's in place, so `pattern` holds the real name afterwards.
    if (!::mkdtemp(pattern.data()))
        throw std::system_error(LastError(), "cannot make a temporary folder");
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace engine::Files
