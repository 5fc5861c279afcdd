/*
 * Converts single values between C++ types and tree values; the templates in the header recurse
 * through records and lists down to these functions. Each Fill checks the kind, and for numbers
 * the range, before it touches its target, so a refused value leaves that target unchanged.
 */
#include "player/save/SaveTree.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace game::SaveTree {

namespace {

template <class Number>
double NumberWithinRangeOf(const Value& value) {
    if (value.Kind() != Value::EKind::Int && value.Kind() != Value::EKind::Float)
        value.Fail("expected a number");
    const double number = value.AsDouble();
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (!(number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max()))
        value.Fail(fmt::format("{} does not fit its field", number));
    return number;
}

} // namespace

Value From(float value) {
    // Widened directly, 0.1f would be 0.10000000149...; by way of the digits "0.1" it becomes the
    // double 0.1.
    const std::string digits = fmt::format("{:.7g}", value);
    double rounded = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), rounded);
    return rounded;
}

void Fill(bool& target, const Value& value) {
    if (value.Kind() != Value::EKind::Bool)
        value.Fail("expected true or false");
    target = value.AsBool();
}

void Fill(int& target, const Value& value) {
    const double number = NumberWithinRangeOf<int>(value);
    // 3.0 is accepted as 3 and 2.5 refused. 3000000000 has already failed the range check, without
    // which the cast would be undefined.
    if (number != std::trunc(number))
        value.Fail(fmt::format("{} is no whole number", number));
    target = static_cast<int>(number);
}

void Fill(float& target, const Value& value) {
    target = static_cast<float>(NumberWithinRangeOf<float>(value));
}

void Fill(double& target, const Value& value) {
    target = NumberWithinRangeOf<double>(value);
}

void Fill(std::string& target, const Value& value) {
    if (!value.IsText())
        value.Fail("expected a text");
    target = value.AsText();
}

} // namespace game::SaveTree
