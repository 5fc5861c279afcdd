#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kLineHeight = 1.25f;
/// From the middle of a line down to its baseline, in ems: capitals and ideographs then sit centred.
constexpr float kBaselineDrop = 0.35f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShare = 0.5f;
/// Keeps a text on one line in a box that was made exactly as wide as it.
constexpr float kSlack = 0.01f;

} // namespace

TextLayout::TextLayout(std::vector<ShapedGlyph> glyphs, const TextFit& fit)
    : m_glyphs(std::move(glyphs)), m_fontSize(fit.fontSize), m_lineSpacing(fit.lineSpacing) {
    const bool wraps = fit.wrap && fit.box.x > 0;
    for (;; m_fontSize *= kShrinkStep) {
        m_lines = BreakLines(m_glyphs, wraps ? (fit.box.x + kSlack) / m_fontSize : std::numeric_limits<float>::max());
        if (!fit.shrink || Fits(fit) || !(m_fontSize * kShrinkStep > fit.fontSize * kSmallestShare))
            break;
    }
}

bool TextLayout::Fits(const TextFit& fit) const {
    // The leading above the first line and below the last may hang over the box.
    const Vec2 size = Size() - Vec2(kSlack, (kLineHeight - 1) * m_fontSize + kSlack);
    return (fit.box.x <= 0 || size.x <= fit.box.x) && (fit.box.y <= 0 || size.y <= fit.box.y) &&
           std::ranges::none_of(m_lines, &TextLine::splitsWord);
}

std::span<const ShapedGlyph> TextLayout::Glyphs(const TextLine& line) const {
    return std::span(m_glyphs).subspan(line.begin, line.end - line.begin);
}

Vec2 TextLayout::Size() const {
    const float width = std::ranges::max(m_lines, {}, &TextLine::width).width;
    return Vec2(width, kLineHeight * (1 + m_lineSpacing * float(m_lines.size() - 1))) * m_fontSize;
}

Vec2 TextLayout::LineOrigin(size_t line, const Rect& box, Vec2 alignment) const {
    const Vec2 size(m_lines[line].width * m_fontSize, Size().y);
    const Vec2 corner = box.min + (box.Size() - size) * alignment;
    const float fromTop = kLineHeight * (0.5f + m_lineSpacing * float(line)) + kBaselineDrop;
    return {corner.x, corner.y + size.y - fromTop * m_fontSize};
}

float TextLayout::OffsetOf(size_t character) const {
    float pen = 0;
    for (const ShapedGlyph& glyph : Glyphs(m_lines.front()))
        pen += glyph.cluster < character ? glyph.advance : 0;
    return pen * m_fontSize;
}

size_t TextLayout::CharacterAt(float offset) const {
    float pen = 0;
    for (const ShapedGlyph& glyph : Glyphs(m_lines.front())) {
        if (offset < (pen + glyph.advance / 2) * m_fontSize)
            return glyph.cluster;
        pen += glyph.advance;
    }
    return std::numeric_limits<size_t>::max();
}

} // namespace engine
