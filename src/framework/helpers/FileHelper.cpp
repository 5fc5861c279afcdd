/*
 * Removes a regular file and logs it; directories, missing paths and paths whose status cannot be
 * read are skipped.
 */
#include "framework/helpers/FileHelper.h"

#include "foundation/logging/Debugger.h"

namespace game {

void FileHelper::DeleteFile(const std::filesystem::path& path) {
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(path, unreadable))
        return;
    std::filesystem::remove(path);
    Debugger::LogError("删除文件:{0}", path.string());
}

} // namespace game
