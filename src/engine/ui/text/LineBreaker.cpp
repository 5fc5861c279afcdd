#include "engine/ui/text/LineBreaker.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst = U" \u00A0，。、！？：；）》」』】”’…％,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"\u00A0（《「『【“‘(";

bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return before == U' ' || before == U'-' || IsIdeographic(before) || IsIdeographic(after);
}

TextLine NextLine(std::span<const ShapedGlyph> glyphs, size_t begin, float maxWidth) {
    TextLine line{.begin = begin, .end = begin};
    TextLine lastBreak = line;
    TextLine lastResort = line; // Better to break at a no-break space than inside a word.
    float pen = 0;
    for (size_t i = begin; i < glyphs.size() && glyphs[i].character != U'\n'; ++i) {
        if (i > begin && MayBreakBetween(glyphs[i - 1].character, glyphs[i].character))
            lastBreak = line;
        if (i > begin && glyphs[i].character == U'\u00A0')
            lastResort = {.begin = begin, .end = i + 1, .width = line.width};
        pen += glyphs[i].advance;
        if (glyphs[i].character != U' ') {
            if (pen > maxWidth && i > begin) {
                line.splitsWord = true;
                return lastBreak.end > begin ? lastBreak : lastResort.end > begin ? lastResort : line;
            }
            line.width = pen;
        }
        line.end = i + 1;
    }
    return line;
}

} // namespace

std::vector<TextLine> BreakLines(std::span<const ShapedGlyph> glyphs, float maxWidth) {
    std::vector<TextLine> lines{NextLine(glyphs, 0, maxWidth)};
    while (lines.back().end < glyphs.size()) {
        const size_t end = lines.back().end;
        lines.push_back(NextLine(glyphs, glyphs[end].character == U'\n' ? end + 1 : end, maxWidth));
    }
    return lines;
}

} // namespace engine
