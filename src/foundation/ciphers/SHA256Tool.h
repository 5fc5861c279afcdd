#pragma once

#include <string>
#include <string_view>

namespace game {

struct SHA256Tool {
    /// The 32 bytes of the digest of an ASCII text. Any other character counts as "?".
    static std::string Sha256(std::string_view text);
};

} // namespace game
