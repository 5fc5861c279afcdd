#include "foundation/files/FileEx.h"

#include "engine/assets/Resources.h"
#include "foundation/files/AndroidAssetStream.h"
#include "foundation/files/PathEx.h"
#include "foundation/logging/Debugger.h"

#include <fstream>

namespace game {
namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error) {
    throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

} // namespace

std::string FileEx::streamingAssetsPath() {
    return Resources::StreamingAssetsPath();
}

std::unique_ptr<std::istream> FileEx::OpenRead(const std::string& path) {
    std::string package = streamingAssetsPath();
    if (PathEx::EndWithDirectorySeparatorChar(package))
        package.pop_back();
    if (path.starts_with(package + '/') || path.starts_with(package + '\\'))
        return std::make_unique<AndroidAssetStream>(path.substr(package.size() + 1));

    if (std::filesystem::is_directory(path))
        Fail("cannot open", path, EISDIR);
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*file)
        Fail("cannot open", path, errno);
    return file;
}

std::string FileEx::ReadToEnd(std::istream& stream, size_t limit) {
    std::string bytes;
    for (std::array<char, 16384> block; stream.read(block.data(), block.size()).gcount() > 0;) {
        bytes.append(block.data(), stream.gcount());
        if (bytes.size() > limit)
            throw std::length_error(Format("it is longer than {0} bytes", limit));
    }
    if (stream.bad())
        throw std::ios::failure("it cannot be read to its end");
    return bytes;
}

bool FileEx::SetFileLength(const std::filesystem::path& path, int64_t length) {
    return WriteOrDelete(path, [&] {
        Overwrite(path, {});
        std::filesystem::resize_file(path, length);
    });
}

void FileEx::Overwrite(const std::filesystem::path& path, std::string_view bytes) {
    if (!(std::ofstream(path, std::ios::binary) << bytes).flush())
        Fail("cannot write", path, errno);
}

bool FileEx::WriteOrDelete(const std::filesystem::path& path, const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const std::exception& error) {
        Debugger::LogException(error);
        if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored))
            std::filesystem::remove(path, ignored);
        return false;
    }
}

} // namespace game
