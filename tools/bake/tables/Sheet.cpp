/*
 * Cuts a table file into lines and cells, and turns single cells into numbers, lists or text. The
 * two stages are apart: `Sheet` keeps raw strings, and the `ReadCell` overloads throw plain
 * `std::invalid_argument`, to which the caller adds the place.
 */
#include "bake/tables/Sheet.h"

#include <fmt/format.h>
#include <utf8.h>

#include <charconv>

namespace bake {

namespace {

// Keeps empty pieces, so cells stay under their columns: two tabs in a row enclose an empty cell.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (const auto piece : std::views::split(text, separator))
        pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

template <class Number>
void ReadNumber(std::string_view cell, Number& value, std::string_view kind) {
    const char* const end = cell.data() + cell.size();
    const auto [stop, error] = std::from_chars(cell.data(), end, value);
    // The whole cell must be used up, so "12 " and, for a whole number, "1.5" fail. `from_chars`
    // accepts "inf" and "nan" for floats, hence the last test.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        throw std::invalid_argument(fmt::format("\"{}\" is not {}", cell, kind));
}

template <class Number>
void ReadList(std::string_view cell, std::vector<Number>& values) {
    // "3,4" appends two values; "3," fails on its empty second element.
    for (const std::string& element : Split(cell, ','))
        ReadCell(element, values.emplace_back());
}

char Unescape(std::string_view afterBackslash) {
    if (afterBackslash.starts_with('n'))
        return '\n';
    if (afterBackslash.starts_with('t'))
        return '\t';
    if (afterBackslash.starts_with('\\') || afterBackslash.starts_with('#'))
        return afterBackslash.front();
    throw std::invalid_argument("a backslash must be followed by n, t, # or another backslash");
}

} // namespace

Sheet::Sheet(const ContentFile& file) {
    const std::string text = file.ReadText();
    const bool hasMark = utf8::starts_with_bom(text.begin(), text.end());
    int number = 0;
    for (std::string& line : Split(std::string_view(text).substr(hasMark ? 3 : 0), '\n')) {
        // Counts skipped lines too, so that places match the file.
        ++number;
        if (line.ends_with('\r'))
            line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line.starts_with('#'))
            continue;
        (header.place ? rows.emplace_back() : header) = {file.Line(number), Split(line, '\t')};
    }
    if (!header.place)
        throw ContentError("the line of column names is missing", file.Line(1));
}

void FailAt(SourcePlace place, std::string_view column, std::string_view message) {
    throw ContentError(fmt::format("column {}: {}", column, message), place);
}

void ReadCell(std::string_view cell, int32_t& value) {
    ReadNumber(cell, value, "a 32-bit whole number");
}

void ReadCell(std::string_view cell, float& value) {
    ReadNumber(cell, value, "a finite number");
}

void ReadCell(std::string_view cell, game::wire::Text& value) {
    if (!utf8::is_valid(cell.begin(), cell.end()))
        throw std::invalid_argument("the text is not UTF-8");
    value = "";
    // A pair of quotes stands for empty text, since an empty cell means the default.
    if (cell == "\"\"")
        return;
    // `++i` steps onto the escaped character and the loop then passes it. After a final backslash
    // the rest is empty, and `Unescape` throws.
    for (size_t i = 0; i < cell.size(); ++i)
        value += cell[i] == '\\' ? Unescape(cell.substr(++i)) : cell[i];
}

void ReadCell(std::string_view cell, std::vector<int32_t>& values) {
    ReadList(cell, values);
}

void ReadCell(std::string_view cell, std::vector<float>& values) {
    ReadList(cell, values);
}

} // namespace bake
