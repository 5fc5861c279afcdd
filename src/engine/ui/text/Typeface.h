#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Typeface;

/// One glyph of a shaped text. Lengths are in ems.
struct ShapedGlyph {
    const Typeface* face = nullptr; ///< None: no font has the character, and a box stands in for it.
    uint32_t index = 0;
    char32_t character = 0; ///< The first of the characters that the glyph stands for.
    size_t cluster = 0;     ///< Where that character is in the text.
    float advance = 0;
    Vec2 offset{0};
    float fattening = 0; ///< How much thicker than designed it is drawn, on each side.
};

/// A glyph as the distance to its edge: 128 on the edge, more inside, 0 at kSpread pixels outside.
struct DistanceField {
    static constexpr int kPixelsPerEm = 56;
    static constexpr int kSpread = 11;

    int width = 0;
    int height = 0;
    int left = 0; ///< From the pen to the picture's left and top edges.
    int top = 0;
    std::vector<uint8_t> pixels; ///< Top row first.

    /// The hollow box that is drawn for a missing glyph.
    static DistanceField Box();
};

/// One font file of the system.
class Typeface {
public:
    /// The face for a Fontconfig pattern such as "Quicksand:bold"; none, and one log line, if it is not installed.
    static const Typeface* Find(const std::string& pattern);

    ~Typeface();

    bool Has(char32_t character) const;
    /// Appends the glyphs of text[begin, end).
    void Shape(std::u32string_view text, size_t begin, size_t end, std::vector<ShapedGlyph>& glyphs) const;
    DistanceField Render(uint32_t glyph) const;

private:
    struct Handles;

    explicit Typeface(std::unique_ptr<Handles> handles);
    static std::unique_ptr<Typeface> Open(const std::string& pattern);

    std::unique_ptr<Handles> m_handles;
};

} // namespace engine
