/*
 * Splits a line into words and turns them into numbers, points and sizes on request. The
 * constructor sorts the words into arguments and options; reading an argument moves an index on,
 * and taking an option removes it. Finish therefore comes last, when whatever is left over is a
 * mistake in the line. The words are views into the caller's text, not copies.
 */
#include "bake/model/LineReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kLargestCount = 256;

float ParseNumber(std::string_view text) {
    float number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text has to be used up, so "1.5x" and an empty piece both fail. `from_chars` also
    // accepts "inf" and "nan", which the last test turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        throw std::invalid_argument(fmt::format("'{}' is no number", text));
    return number;
}

Vec2 ParsePair(std::string_view text) {
    const std::vector<float> numbers = ParseNumbers(text, {2});
    return {numbers[0], numbers[1]};
}

float Positive(float length) {
    if (length <= 0)
        throw std::invalid_argument(fmt::format("a size must be above 0, not {}", length));
    return length;
}

template <class Point>
std::vector<Point> ReadPath(LineReader& line, size_t least, Point (*parse)(std::string_view)) {
    std::vector<Point> points;
    // Going on below `least` even without arguments lets Word report the missing point.
    while (line.HasArgument() || points.size() < least) {
        const std::string_view word = line.Word("point");
        points.push_back(parse(word));
        // Only neighbours in the list are compared, so a last point equal to the first gets
        // through.
        if (points.size() > 1 && points.back() == points[points.size() - 2])
            throw std::invalid_argument(fmt::format("the point {} is given twice in a row", word));
    }
    return points;
}

} // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // With `<=`, a separator at the end yields an empty last piece: "1," gives "1" and "", which
    // ParseNumbers then refuses. Without another separator, `end` is the text's length and the
    // next `start` lies past it, which ends the loop.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<float> ParseNumbers(std::string_view text, std::initializer_list<size_t> counts) {
    std::vector<float> numbers;
    for (std::string_view piece : Split(text, ','))
        numbers.push_back(ParseNumber(piece));
    if (std::ranges::find(counts, numbers.size()) == counts.end())
        throw std::invalid_argument(fmt::format("'{}' should be {} numbers", text, fmt::join(counts, " or ")));
    return numbers;
}

Vec3 ParsePoint(std::string_view text) {
    const std::vector<float> numbers = ParseNumbers(text, {3});
    return {numbers[0], numbers[1], numbers[2]};
}

Vec3 ParseSize(std::string_view text) {
    std::vector<float> numbers = ParseNumbers(text, {1, 3});
    // One number fills all three places, so "2" becomes 2, 2, 2; three numbers stay as they are.
    numbers.resize(3, float(numbers[0]));
    return {Positive(numbers[0]), Positive(numbers[1]), Positive(numbers[2])};
}

// Both ends are allowed: with `least` 1, 1 and 256 pass, while 0, 2.5 and 257 throw.
int ToCount(float number, int least) {
    if (number < float(least) || number > kLargestCount || number != std::floor(number))
        throw std::invalid_argument(fmt::format("{} is no count from {} to {}", number, least, kLargestCount));
    return int(number);
}

LineReader::LineReader(std::string_view line) {
    // The shape and its colour or name come first; after them a word that starts with a letter is an option.
    constexpr size_t kLeadingWords = 2;
    // "box red 1,2,3 bevel=.1 flat" gives three arguments, the option `bevel` with the value ".1"
    // and the option `flat` with an empty value. Repeated spaces yield empty words, which are
    // skipped.
    for (std::string_view word : Split(line, ' ')) {
        if (word.empty())
            continue;
        const size_t equals = word.find('=');
        if (m_arguments.size() < kLeadingWords || !std::isalpha(static_cast<unsigned char>(word[0])))
            m_arguments.push_back(word);
        else
            m_options.push_back({word.substr(0, equals), equals == word.npos ? "" : word.substr(equals + 1)});
    }
}

std::string_view LineReader::Word(std::string_view what) {
    if (!HasArgument())
        throw std::invalid_argument(fmt::format("a {} is missing", what));
    return m_arguments[m_next++];
}

float LineReader::Length(std::string_view what) {
    return Positive(ParseNumber(Word(what)));
}

Vec2 LineReader::Pair(std::string_view what) {
    return ParsePair(Word(what));
}

Vec3 LineReader::Point(std::string_view what) {
    return ParsePoint(Word(what));
}

Vec3 LineReader::Size(std::string_view what) {
    return ParseSize(Word(what));
}

std::vector<Vec2> LineReader::Pairs(size_t least) {
    return ReadPath(*this, least, ParsePair);
}

std::vector<Vec3> LineReader::Points(size_t least) {
    return ReadPath(*this, least, ParsePoint);
}

std::optional<LineReader::Option> LineReader::TakeAny(std::initializer_list<std::string_view> keys) {
    // Goes by the order in the line, not that of `keys`. If a key is given twice, the second stays
    // behind for another call, or for Finish to refuse.
    const auto found = std::ranges::find_first_of(m_options, keys, {}, &Option::key);
    if (found == m_options.end())
        return std::nullopt;
    // Copied first, as erasing makes `found` invalid.
    const Option option = *found;
    m_options.erase(found);
    return option;
}

std::optional<std::string_view> LineReader::Take(std::string_view key) {
    const std::optional<Option> option = TakeAny({key});
    return option ? std::optional(option->value) : std::nullopt;
}

float LineReader::Number(std::string_view key, float otherwise) {
    const auto text = Take(key);
    return text ? ParseNumber(*text) : otherwise;
}

int LineReader::Count(std::string_view key, int otherwise, int least) {
    // The default passes the same check, so it too must be a whole number from `least` to
    // kLargestCount.
    return ToCount(Number(key, float(otherwise)), least);
}

Vec2 LineReader::Pair(std::string_view key, Vec2 otherwise) {
    const auto text = Take(key);
    return text ? ParsePair(*text) : otherwise;
}

void LineReader::Finish() const {
    if (HasArgument())
        throw std::invalid_argument(fmt::format("'{}' is one argument too many", m_arguments[m_next]));
    if (!m_options.empty())
        throw std::invalid_argument(fmt::format("'{}' is no option of this line", m_options.front().key));
}

} // namespace bake
