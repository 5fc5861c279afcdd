/*
 * Reads paints from text and mixes their shade into the final colour. Hue and shade stay apart
 * until Mixed is called, which lets a repaint exchange the one and keep the other.
 */
#include "bake/model/Palette.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace bake {
namespace {

Rgb ParseHex(std::string_view digits) {
    Rgb colour = 0;
    const char* end = digits.data() + digits.size();
    // The length is checked too, as from_chars would also accept fewer digits; it stops at the
    // first character that is no digit.
    if (digits.size() != 6 || std::from_chars(digits.data(), end, colour, 16).ptr != end)
        throw std::invalid_argument(fmt::format("'{}' is no colour", digits));
    return colour;
}

} // namespace

Rgb Paint::Mixed() const {
    Vec3 colour(hue >> 16 & 255, hue >> 8 & 255, hue & 255);
    // Darker shades lose most of their weaker channels, which keeps them vivid rather than muddy.
    for (int step = shade; step < 0; ++step)
        colour *= Vec3(.76f, .74f, .8f) + colour * (.12f / 255);
    // Each step goes 22% of the way to white: a channel of 100 becomes 134. The steps in either
    // direction keep channels within 0 to 255, so they fit their bytes below.
    for (int step = 0; step < shade; ++step)
        colour = glm::mix(colour, Vec3(255), .22f);
    const glm::uvec3 channels(glm::round(colour));
    return channels.x << 16 | channels.y << 8 | channels.z;
}

void Palette::Add(const std::string& name, std::string_view hexDigits) {
    m_colours[name] = ParseHex(hexDigits);
}

Paint Palette::Parse(std::string_view text) const {
    Paint paint;
    // Marks are stripped before the lookup, so `ff8000--` is hue ff8000 with shade -2, and a
    // palette name that ends in a mark cannot be found.
    for (; text.ends_with('+') || text.ends_with('-'); text.remove_suffix(1))
        paint.shade += text.ends_with('+') ? 1 : -1;
    const auto named = m_colours.find(text);
    // A palette name wins over reading the same text as digits.
    paint.hue = named != m_colours.end() ? named->second : ParseHex(text);
    return paint;
}

} // namespace bake
