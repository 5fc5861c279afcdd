/*
 * Writes a list of baked files with their checksums, and checks a folder against it. What `Write`
 * stores decides how strict the check will be: a checksum demands matching bytes, a null only that
 * the file can be read, and a file left out is not checked at all.
 */
#include "engine/assets/Inventory.h"

#include "engine/assets/Asset.h"
#include "engine/core/Files.h"

#include <fmt/core.h>
#include <zlib.h>

namespace engine::Inventory {
namespace {

Value Checksum(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

void CheckFiles(const std::filesystem::path& assets) {
    const std::optional<std::string> list = Files::Read(assets / kFileName);
    if (!list)
        throw ContentError("it holds no baked game");
    const AssetFile inventory = AssetFile::Decode(*list);
    for (const auto& [path, checksum] : inventory.data.Entries()) {
        const std::optional<std::string> bytes = Files::Read(assets / path);
        if (!bytes)
            throw ContentError(path + " is missing");
        if (!checksum.IsNull() && checksum != Checksum(*bytes))
            throw ContentError(path + " is damaged");
    }
}

} // namespace

std::string Write(const std::map<std::string, std::string>& files) {
    AssetFile inventory{"Inventory", Value::Map()};
    // A plain "resources/a.txt" is listed with a null, while a plain "streaming/a.txt" is not
    // listed.
    for (const auto& [path, bytes] : files) {
        if (AssetFile::Recognises(bytes))
            inventory.data.Entries().push_back({path, Checksum(bytes)});
        else if (path.starts_with("resources/"))
            inventory.data.Entries().push_back({path, {}});
    }
    return inventory.Encode();
}

void Check(const std::filesystem::path& assets) {
    // Adds the folder to the message, since `CheckFiles` names at most the file.
    try {
        CheckFiles(assets);
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("cannot use the assets folder {}: {}", assets.string(), error.what()));
    }
}

} // namespace engine::Inventory
