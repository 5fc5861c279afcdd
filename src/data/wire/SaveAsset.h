/*
 * Encodes the asset inside the callback that `WriteOrDelete` is given, which overwrites `path`
 * with the bytes.
 */
#pragma once

#include "data/wire/Codec.h"
#include "foundation/files/FileEx.h"

namespace game {

template <class T>
bool FileEx::SaveAsset(const std::filesystem::path& path, const T& asset) {
    return WriteOrDelete(path, [&] { Overwrite(path, wire::Encode(asset)); });
}

} // namespace game
