/*
 * Turns save text into file bytes and back, as UTF-8 or as UTF-16 with the low byte first.
 * Encoding puts a byte order mark in front; decoding drops it, and also takes text without one.
 */
#include "player/save/SaveEncoding.h"

#include <utf8.h>

#include <stdexcept>

namespace game {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string ToUtf16(const std::string& text) {
    std::string bytes;
    for (const char16_t unit : utf8::utf8to16(text))
        bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    return bytes;
}

std::string FromUtf16(std::string_view bytes) {
    // Units are two bytes long; with an odd length, bytes[i + 1] below would read past the end.
    if (bytes.size() % 2 != 0)
        throw std::runtime_error("The UTF-16 text is cut off");
    std::u16string units;
    // The casts to uint8_t keep a signed char such as 0xFF from extending its sign into the high
    // byte.
    for (size_t i = 0; i < bytes.size(); i += 2)
        units += static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
    return utf8::utf16to8(units);
}

} // namespace

std::string EncodeSaveText(std::string_view text, ESaveEncoding encoding) {
    const std::string marked = std::string(kByteOrderMark).append(text);
    return encoding == ESaveEncoding::Utf16 ? ToUtf16(marked) : marked;
}

std::string DecodeSaveText(std::string_view bytes, ESaveEncoding encoding) {
    const std::string text = encoding == ESaveEncoding::Utf16 ? FromUtf16(bytes) : std::string(bytes);
    return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

} // namespace game
