#pragma once

#include "foundation/helpers/ShortNumber.h"

namespace game {

/// How amounts of gold and diamonds, prices and rewards read on screen.
struct DoubleTool {
    /// 1234 reads 1.23K, and 7 × 10^15 reads 7aa.
    static std::string ToStringUnit(double number) { return ToShortNumber(number); }
    /// Throws `std::invalid_argument` when the text holds no number.
    static double StringToDouble(std::string_view text) { return ParseNumber(text); }
};

} // namespace game
