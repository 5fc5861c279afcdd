#pragma once

#include <string>
#include <string_view>

namespace game {

enum class ESaveEncoding { Utf8, Utf16 };

/// The bytes of a text, after a byte-order mark. UTF-16 is little-endian.
std::string EncodeSaveText(std::string_view text, ESaveEncoding encoding);

/// Skips the byte-order mark if there is one. Throws for damaged UTF-16.
std::string DecodeSaveText(std::string_view bytes, ESaveEncoding encoding);

} // namespace game
