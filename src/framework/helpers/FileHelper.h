#pragma once

#include <filesystem>

namespace game {

struct FileHelper {
    /// Deletes the file when there is one, and says so in the log. Throws when it cannot be deleted.
    static void DeleteFile(const std::filesystem::path& path);
};

} // namespace game
