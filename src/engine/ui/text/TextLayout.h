#pragma once

#include "engine/ui/text/LineBreaker.h"

namespace engine {

/// How a text is fitted into its box.
struct TextFit {
    float fontSize = 0;
    float lineSpacing = 1;
    bool wrap = false;
    bool shrink = false; ///< Take a smaller size, down to half, rather than overflow.
    Vec2 box{0};         ///< 0 on an axis sets no limit there.

    bool operator==(const TextFit&) const = default;
};

/// Shaped glyphs in lines, at the size that they fit their box with.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::vector<ShapedGlyph> glyphs, const TextFit& fit);

    float FontSize() const { return m_fontSize; }
    const std::vector<TextLine>& Lines() const { return m_lines; }
    std::span<const ShapedGlyph> Glyphs(const TextLine& line) const;
    Vec2 Size() const;

    /// The start of a line's baseline. `alignment` runs from (0, 0), bottom left, to (1, 1).
    Vec2 LineOrigin(size_t line, const Rect& box, Vec2 alignment) const;
    /// How far into the first line the character at that index begins, and the index nearest to a distance.
    float OffsetOf(size_t character) const;
    size_t CharacterAt(float offset) const;

private:
    bool Fits(const TextFit& fit) const;

    std::vector<ShapedGlyph> m_glyphs;
    std::vector<TextLine> m_lines{TextLine{}};
    float m_fontSize = 0;
    float m_lineSpacing = 1;
};

} // namespace engine
