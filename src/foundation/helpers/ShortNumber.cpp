#include "foundation/helpers/ShortNumber.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace game {
namespace {

struct Unit {
    double value;
    std::string suffix;
};
// "K" for 10^3 up to "dt" for 10^306, the largest power of a thousand that a double holds. Beyond "cz" (10^246) the
// letters go on as they began, so that even the largest number reads three digits and a unit.
using Units = std::array<Unit, std::numeric_limits<double>::max_exponent10 / 3>;

Units InitSuffixes() {
    constexpr std::string_view named = "KMBT";
    Units units;
    for (size_t i = 0; i < units.size(); ++i) {
        const size_t lettered = i - named.size();
        units[i].value = std::pow(10.0, 3.0 * static_cast<double>(i + 1));
        units[i].suffix = i < named.size() ? std::string{named[i]}
                                           : std::string{char('a' + lettered / 26), char('a' + lettered % 26)};
    }
    return units;
}

double RoundToThreeDigits(double magnitude) {
    const double exponent = std::floor(std::log10(magnitude)) + 1;
    const double scale = std::pow(10.0, exponent);
    const double rounded = scale * (std::nearbyint(magnitude / scale * 1000) / 1000);
    if (std::isfinite(rounded))
        return rounded;
    // The largest doubles would round up past the largest double, and 10^309 is none: they keep their three digits
    // rounded down, counted from 10^308.
    const double lower = std::pow(10.0, exponent - 1);
    return lower * (std::floor(magnitude / lower * 100) / 100);
}

/// As the pattern "0.##" writes a number that is not negative: its 15 significant digits, rounded half up to two
/// decimals, with no trailing zeros. The digits past the fifteenth read as zeros, however large the number.
std::string UpToTwoDecimals(double value) {
    constexpr int kSignificant = 15;
    constexpr int kDecimals = 2;
    const std::string scientific = fmt::format("{:.{}e}", value, kSignificant - 1);
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, kSignificant - 1);
    int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
    if (exponent < 0) {
        digits.insert(0, static_cast<size_t>(-exponent), '0');
        exponent = 0;
    }
    // Now the first exponent + 1 digits stand before the point.
    if (const size_t kept = static_cast<size_t>(exponent + 1 + kDecimals); digits.size() > kept) {
        const bool up = digits[kept] >= '5';
        digits.resize(kept);
        for (size_t i = kept; up && i-- > 0;) {
            if (digits[i] != '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
            if (i == 0) {
                digits.insert(0, 1, '1');
                ++exponent;
            }
        }
    }
    digits.resize(std::max(digits.size(), static_cast<size_t>(exponent + 1)), '0');
    std::string whole = digits.substr(0, static_cast<size_t>(exponent + 1));
    std::string fraction = digits.substr(static_cast<size_t>(exponent + 1));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return fraction.empty() ? whole : whole + "." + fraction;
}

std::string Minify(double magnitude) {
    // Rounding can leave a power of ten a hair below itself, which would read 1000aa instead of 1ab.
    constexpr double tolerance = 1 - 1e-12;
    static const Units units = InitSuffixes();
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
        if (magnitude >= unit->value * tolerance)
            return UpToTwoDecimals(magnitude / unit->value) + unit->suffix;
    }
    return fmt::format("{:.15G}", magnitude);
}

} // namespace

std::string ToShortNumber(double number) {
    if (number == 0 || !std::isfinite(number))
        return "0";
    return (number < 0 ? "-" : "") + Minify(RoundToThreeDigits(std::abs(number)));
}

double ParseNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    std::string digits(text);
    digits.erase(digits.find_last_not_of(blanks) + 1);
    digits.erase(0, digits.find_first_not_of(blanks));
    std::erase(digits, ',');
    const char* end = digits.data() + digits.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(digits.data() + digits.starts_with('+'), end, number);
    if (error != std::errc{} || stop != end)
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    return number;
}

} // namespace game
