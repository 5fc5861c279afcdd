#pragma once

#include <string>
#include <string_view>

namespace game {

/// AES in CBC mode with zero padding. A key has 16, 24 or 32 bytes and an IV 16; anything else throws
/// `std::invalid_argument`.
struct AESTool {
    static std::string Encrypt(std::string_view bytes, std::string_view key, std::string_view iv);
    /// The padding stays, since it cannot be told from the text. Also throws unless `data` is whole blocks.
    static std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv);
};

} // namespace game
