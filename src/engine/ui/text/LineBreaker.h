#pragma once

#include "engine/ui/text/Typeface.h"

#include <span>
#include <vector>

namespace engine {

/// The glyphs [begin, end) of a shaped text, and their width in ems without the blanks at their end.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    bool splitsWord = false; ///< It ends inside a word that is longer than a line.
};

/// Breaks at line feeds, and where a line would pass `maxWidth`: after a space or a hyphen, or beside a Chinese
/// character, but never before closing punctuation or after an opening bracket. A paragraph does not end on a line
/// of one Chinese character and its punctuation: the character before goes down with it. There is always at least
/// one line.
std::vector<TextLine> BreakLines(std::span<const ShapedGlyph> glyphs, float maxWidth);

} // namespace engine
