/*
 * Turns numbers into text by way of decimal digits and fills composite formats with them.
 * `FormatArgs` scans the format and hands what stands between braces to `FormatItem`, which picks
 * the argument, has `FormatArg::ToText` apply the pattern and then pads the result. `ToText`
 * builds a `Decimal` and passes it to one of the layout functions. Most of these take it by value,
 * because they round it or move its point, and nearly all end in `Fixed`.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {
namespace {

/// A number as its significant decimal digits. Rounding these, half away from zero, makes 2.675 read 2.68 as a
/// player expects, though its binary value is a little less.
struct Decimal {
    // Splits the scientific form: 1234.5 at 7 significant digits is "1.234500e+03", so the digits
    // are "1234500", trimmed to "12345", and the point is 4. Zero has no digits and point 0.
    Decimal(long double value, int significant) : negative(value < 0) {
        if (value == 0)
            return;
        const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
        const size_t e = text.find('e');
        digits = text.substr(0, 1) + text.substr(2, e - 2);
        point = std::stoi(text.substr(e + 1)) + 1;
        Trim();
    }

    // Rounds to the first `count` digits. At 0 the first digit may still round up to a new one:
    // 0.7 without decimals has digits "7" and point 0, and becomes "1" with point 1. Below 0
    // nothing is left.
    void KeepDigits(int count) {
        if (count >= std::ssize(digits))
            return;
        const bool up = count >= 0 && digits[count] >= '5';
        digits.resize(std::max(count, 0));
        // Nines that carry are dropped, since trailing zeros are not stored. For 999.6 kept to 3
        // digits all of them go, and "1" with point 4 reads as 1000.
        while (up && digits.ends_with('9'))
            digits.pop_back();
        if (up && digits.empty()) {
            digits = "1";
            ++point;
        } else if (up) {
            ++digits.back();
        }
        Trim();
    }

    void Trim() {
        // With only zeros the search gives `npos`, which wraps to 0 here and erases everything.
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty())
            point = 0;
    }

    // Places outside the stored digits read as zeros, which is how numbers get padded on both
    // sides.
    char Digit(int place) const { return place >= 0 && place < std::ssize(digits) ? digits[place] : '0'; }
    // What has been rounded away to zero loses its minus: -0.04 with one decimal reads "0.0".
    std::string Sign() const { return negative && !digits.empty() ? "-" : ""; }

    bool negative;
    std::string digits;
    /// How many of the digits stand before the decimal point.
    int point = 0;
};

// The minimums pad with zeros and `maxDecimals` rounds. Callers fill this by position, so the
// order of the fields matters.
struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

std::string Fixed(Decimal number, Layout layout) {
    number.KeepDigits(number.point + layout.maxDecimals);
    std::string text = number.Sign();
    // `left` counts the whole digits still to write. When it exceeds the point, the place is
    // negative and reads as a leading zero.
    for (int left = std::max(number.point, layout.minWhole); left > 0; --left) {
        text += number.Digit(number.point - left);
        // A comma follows when a multiple of three digits remains: 1234567 gets one at `left` 7
        // and one at 4.
        if (layout.grouped && left > 1 && left % 3 == 1)
            text += ',';
    }
    // Counts the decimals that survived rounding. This is negative for 1200, stored as "12" with
    // point 4, and the minimum then wins.
    const int decimals = std::max(layout.minDecimals, static_cast<int>(number.digits.size()) - number.point);
    if (decimals > 0)
        text += '.';
    for (int place = 0; place < decimals; ++place)
        text += number.Digit(number.point + place);
    return text;
}

std::string Scientific(Decimal number, int minDecimals, int maxDecimals, char letter, int exponentDigits) {
    number.KeepDigits(maxDecimals + 1);
    // Read after rounding, which can carry: 9.96 with one decimal becomes 1.0 with exponent 1.
    const int exponent = number.digits.empty() ? 0 : number.point - 1;
    number.point = 1;
    return fmt::format("{}{}{:+0{}}", Fixed(number, {1, minDecimals, maxDecimals}), letter, exponent,
                       exponentDigits + 1);
}

std::string General(Decimal number, int precision) {
    number.KeepDigits(precision);
    // Plain notation serves from 0.0001, whose point is -3, as long as the whole part fits in
    // `precision` digits. At 7 digits, 12345678 becomes 1.234568E+07.
    if (number.point > precision || number.point < -3)
        return Scientific(number, 0, precision - 1, 'E', 2);
    // With the point at -3 or more, at most `precision` + 3 decimals exist, so this limit cuts
    // none.
    return Fixed(number, {.maxDecimals = precision + 4});
}

std::string Percent(Decimal number, Layout layout) {
    // Moving the point multiplies by 100 without any binary rounding. `Trim` then sets the point
    // of a zero back to 0.
    number.point += 2;
    number.Trim();
    return Fixed(number, layout);
}

// Text around the placeholders is copied as it stands. "#,##0.0%" asks for at least one whole
// digit, grouping and exactly one decimal, so 0.1234 reads "12.3%".
std::string Picture(const Decimal& number, std::string_view pattern) {
    const size_t first = pattern.find_first_of("0#.");
    const size_t last = pattern.find_last_of("0#");
    if (last == std::string_view::npos)
        return std::string(pattern);
    const std::string_view body = pattern.substr(first, last + 1 - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view decimals = body.substr(std::min(whole.size() + 1, body.size()));
    // Decimals up to the last '0' are required and later '#' ones optional: "0.0#" gives 1 to 2.
    // Without a '0', `npos` + 1 wraps to 0.
    const Layout layout{static_cast<int>(std::ranges::count(whole, '0')), static_cast<int>(decimals.rfind('0') + 1),
                        static_cast<int>(decimals.size()), whole.find(',') != std::string_view::npos};
    const bool percent = pattern.find('%') != std::string_view::npos;
    return fmt::format("{}{}{}", pattern.substr(0, first), percent ? Percent(number, layout) : Fixed(number, layout),
                       pattern.substr(last + 1));
}

std::optional<int> ParseSmallInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so an empty one or trailing characters give nothing. The
    // limit also keeps widths and precisions small.
    if (error != std::errc() || end != text.data() + text.size() || value < -999 || value > 999)
        return std::nullopt;
    return value;
}

std::string Hexadecimal(long double integer, int width, bool upperCase) {
    uint64_t bits = integer < 0 ? static_cast<uint64_t>(static_cast<int64_t>(integer)) : static_cast<uint64_t>(integer);
    // Negative values that fit in 32 bits show as 32-bit two's complement: -1 is "ffffffff", while
    // smaller ones take all 64 bits.
    if (integer < 0 && integer >= INT32_MIN)
        bits &= UINT32_MAX;
    return upperCase ? fmt::format("{:0{}X}", bits, width) : fmt::format("{:0{}x}", bits, width);
}

/// `item` is what stands between the braces: index[,width][:pattern].
std::string FormatItem(std::string_view item, std::span<const FormatArg> args) {
    const std::string_view head = item.substr(0, item.find(':'));
    const size_t comma = head.find(',');
    const std::optional<int> index = ParseSmallInt(head.substr(0, comma));
    // No comma means width 0, but a comma without a readable number after it leaves this empty and
    // throws below.
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseSmallInt(head.substr(comma + 1));
    if (!index || !width || *index < 0 || *index >= std::ssize(args))
        throw FormatError(fmt::format("no argument for {{{}}}", item));

    const std::string text = args[*index].ToText(item.substr(std::min(head.size() + 1, item.size())));
    if (*width == 0)
        return text;
    // A positive width aligns to the right and a negative one to the left; longer text is not cut.
    return *width > 0 ? fmt::format("{:>{}}", text, *width) : fmt::format("{:<{}}", text, -*width);
}

} // namespace

FormatArg::FormatArg(Vec2 value) : m_text(Format("({0:f1}, {1:f1})", value.x, value.y)) {}

FormatArg::FormatArg(Vec3 value) : m_text(Format("({0:f1}, {1:f1}, {2:f1})", value.x, value.y, value.z)) {}

std::string FormatArg::ToText(std::string_view pattern) const {
    if (m_kind == EKind::Text)
        return m_text;
    // Must come before `Decimal`, which cannot take digits and an exponent from an infinity or
    // NaN.
    if (!std::isfinite(m_number))
        return std::isnan(m_number) ? "NaN" : m_number > 0 ? "Infinity" : "-Infinity";

    const bool isInteger = m_kind == EKind::Integer;
    // 20 digits are as many as the largest 64-bit integer has.
    const int significant = isInteger ? 20 : m_kind == EKind::Float ? 7 : 15;
    const Decimal number(m_number, significant);
    if (pattern.empty())
        return General(number, significant);

    const std::optional<int> given = ParseSmallInt(pattern.substr(1));
    const auto letter = static_cast<unsigned char>(pattern[0]);
    // A letter counts as a format only when it stands alone or before a number from 0 to 999.
    // Anything else, such as "0.0", is a picture.
    if (!std::isalpha(letter) || (pattern.size() > 1 && given.value_or(-1) < 0))
        return Picture(number, pattern);

    const int decimals = given.value_or(2);
    switch (std::tolower(letter)) {
    case 'f': return Fixed(number, {1, decimals, decimals});
    case 'n': return Fixed(number, {1, decimals, decimals, true});
    case 'p': return Percent(number, {1, decimals, decimals, true}) + " %";
    case 'e': return Scientific(number, given.value_or(6), given.value_or(6), pattern[0], 3);
    // "g" and "g0" both mean the default digits of the argument's type.
    case 'g': return General(number, given.value_or(0) > 0 ? *given : significant);
    case 'd':
        if (isInteger)
            return Fixed(number, {std::max(given.value_or(1), 1)});
        break;
    case 'x':
        if (isInteger)
            return Hexadecimal(m_number, given.value_or(1), letter == 'X');
        break;
    }
    throw FormatError(fmt::format("the pattern \"{}\" does not suit this number", pattern));
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < format.size() && format[at + 1] == c) {
            // A doubled brace gives one brace, and the extra step skips its twin.
            text += format[at++];
        } else {
            const size_t close = format.find('}', at);
            if (c == '}' || close == std::string_view::npos)
                throw FormatError(fmt::format("unbalanced braces in \"{}\"", format));
            text += FormatItem(format.substr(at + 1, close - at - 1), args);
            at = close;
        }
    }
    return text;
}

} // namespace engine
