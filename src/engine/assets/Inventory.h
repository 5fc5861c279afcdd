#pragma once

#include <filesystem>
#include <map>
#include <string>

/// The baker's list of an assets folder, so that a game with a part missing says so instead of starting.
/// Files in the baked form must be unchanged. Plain ones may be edited, and their readers report what is wrong with
/// them: of those, the resources must only be there, and the streaming assets not even that.
namespace engine::Inventory {

inline constexpr const char* kFileName = "inventory";

/// The bytes of the list of these files, by their paths below the assets folder.
std::string Write(const std::map<std::string, std::string>& files);

/// Throws a `ContentError` that names the first file that is missing or damaged.
void Check(const std::filesystem::path& assets);

} // namespace engine::Inventory
