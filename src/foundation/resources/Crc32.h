#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct Crc32 {
    /// The key of an asset path or a bundle name: the standard CRC-32 of its bytes.
    static uint32_t GetCrc32(std::string_view msg);
};

} // namespace game
