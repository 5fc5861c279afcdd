/*
 * Hashes text into a key with zlib, whose crc32_z takes a size_t length.
 */
#include "foundation/resources/Crc32.h"

#include <zlib.h>

namespace game {

uint32_t Crc32::GetCrc32(std::string_view msg) {
    return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(msg.data()), msg.size()));
}

} // namespace game
