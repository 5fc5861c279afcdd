#pragma once

#include <string>
#include <string_view>

namespace game {

/// At most three significant digits and a unit: 999, 1.23K, 457M, 1.5aa, 1cz for 10^246, up to 179dt for the largest
/// double.
/// A number that is not finite reads "0".
std::string ToShortNumber(double number);

/// The number that the whole text holds, blanks and group separators aside. Throws `std::invalid_argument`.
double ParseNumber(std::string_view text);

} // namespace game
