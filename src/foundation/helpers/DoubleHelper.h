#pragma once

#include "foundation/helpers/ShortNumber.h"

namespace game {

/// Compact texts of numbers, for the layers below the framework's `DoubleTool`.
struct DoubleHelper {
    /// 1234 reads 1.23K, and 1.5 × 10^15 reads 1.5aa.
    static std::string ToString(double num) { return ToShortNumber(num); }
    /// Throws `std::invalid_argument` when the text holds no number.
    static double ToDouble(std::string_view str) { return ParseNumber(str); }
};

} // namespace game
