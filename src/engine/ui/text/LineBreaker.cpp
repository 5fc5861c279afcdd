#include "engine/ui/text/LineBreaker.h"

namespace engine {
namespace {

// Closing punctuation never begins a line and an opening bracket never ends one.
constexpr std::u32string_view kNeverFirst = U" \u00A0，。、！？：；）》」』】〕〗〙〛〉］｝〞〟”’…·・％,.!?:;)]}%";
constexpr std::u32string_view kNeverLast = U"\u00A0（《「『【〔〖〘〚〈［｛〝“‘([{";

bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return before == U' ' || before == U'-' || IsIdeographic(before) || IsIdeographic(after);
}

/// The width of the glyphs [begin, end), without the blanks at their end.
float WidthOf(std::span<const ShapedGlyph> glyphs, size_t begin, size_t end) {
    float pen = 0;
    float width = 0;
    for (size_t i = begin; i < end; ++i) {
        pen += glyphs[i].advance;
        if (glyphs[i].character != U' ')
            width = pen;
    }
    return width;
}

bool IsPunctuation(char32_t c) {
    return kNeverFirst.find(c) != kNeverFirst.npos || kNeverLast.find(c) != kNeverLast.npos;
}

/// A paragraph's last line that holds a single Chinese character, with no more than its punctuation.
bool IsLoneCharacter(std::span<const ShapedGlyph> glyphs, const TextLine& line) {
    size_t characters = 0;
    bool ideographic = false;
    for (size_t i = line.begin; i < line.end; ++i) {
        if (!IsPunctuation(glyphs[i].character)) {
            ++characters;
            ideographic = IsIdeographic(glyphs[i].character);
        }
    }
    return characters == 1 && ideographic;
}

/// Carries the last character of a line down to a paragraph's last line that would hold it alone.
void KeepCompany(std::span<const ShapedGlyph> glyphs, TextLine& previous, TextLine& last, float maxWidth) {
    const size_t split = previous.end - 1;
    if (last.begin != previous.end || previous.splitsWord || split <= previous.begin + 1 ||
        !IsLoneCharacter(glyphs, last) || !MayBreakBetween(glyphs[split - 1].character, glyphs[split].character) ||
        WidthOf(glyphs, split, last.end) > maxWidth)
        return;
    previous = {.begin = previous.begin, .end = split, .width = WidthOf(glyphs, previous.begin, split)};
    last = {.begin = split, .end = last.end, .width = WidthOf(glyphs, split, last.end)};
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
        const size_t next = lines.back().end;
        if (lines.size() > 1 && (next == glyphs.size() || glyphs[next].character == U'\n'))
            KeepCompany(glyphs, lines[lines.size() - 2], lines.back(), maxWidth);
    }
    return lines;
}

} // namespace engine
