#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::PathEx {

inline bool EndWithDirectorySeparatorChar(std::string_view path) {
    return path.ends_with('\\') || path.ends_with('/');
}

/// The way from one path to another, for paths with backslashes, in any case of letters: from "C:\a\b" to "C:\a\c" it
/// is "..\c". Paths that have nothing in common give the full path. An absent one throws `std::invalid_argument`.
std::string GetRelativePath(const std::optional<std::string>& strBasePath,
                            const std::optional<std::string>& strFullPath);

} // namespace game::PathEx
