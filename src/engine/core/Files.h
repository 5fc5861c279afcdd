#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::Files {

enum class EAccess { Everyone, OwnerOnly };

/// The bytes of a regular file, or nothing when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Writes beside `path`, syncs, renames and syncs the folder: whatever happens, `path` holds either all of its old
/// bytes or all of the new ones. Makes the folder if need be.
[[nodiscard]] std::error_code Replace(const std::filesystem::path& path, std::string_view bytes,
                                      EAccess access = EAccess::Everyone);

/// Whether `path` is relative and stays below the folder that it is joined to.
bool StaysInside(const std::filesystem::path& path);

/// A new folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace engine::Files
