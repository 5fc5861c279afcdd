#include "foundation/files/PathEx.h"

#include <strings.h>

namespace game {
namespace {

std::string FullPath(const std::optional<std::string>& path, const char* argument) {
    if (!path)
        throw std::invalid_argument(argument);
    const bool hasDrive = path->find(":\\") == 1;
    return hasDrive ? *path : std::filesystem::absolute(*path).lexically_normal().string();
}

/// The index just past each segment.
std::vector<size_t> SegmentEnds(const std::string& path) {
    std::vector<size_t> ends;
    for (size_t end = path.find('\\'); end != std::string::npos; end = path.find('\\', end + 1))
        ends.push_back(end);
    if (!path.ends_with('\\'))
        ends.push_back(path.size());
    return ends;
}

/// Whether both are the same up to `end`, and a segment of `full` ends there too.
bool AgreeUpTo(size_t end, const std::string& base, const std::string& full) {
    return strncasecmp(base.c_str(), full.c_str(), end) == 0 &&
           (end == full.size() || full[end] == '\\' || full[end] == '/');
}

} // namespace

std::string PathEx::GetRelativePath(const std::optional<std::string>& strBasePath,
                                    const std::optional<std::string>& strFullPath) {
    const std::string base = FullPath(strBasePath, "strBasePath");
    const std::string full = FullPath(strFullPath, "strFullPath");
    const std::vector<size_t> ends = SegmentEnds(base);
    const auto differing = std::ranges::find_if_not(ends, [&](size_t end) { return AgreeUpTo(end, base, full); });
    if (differing == ends.begin())
        return full;

    std::string relative;
    for (auto segment = differing; segment != ends.end(); ++segment)
        relative += "..\\";
    relative += full.substr(std::min(differing[-1] + 1, full.size()));
    return relative.empty() ? ".\\" : relative;
}

} // namespace game
