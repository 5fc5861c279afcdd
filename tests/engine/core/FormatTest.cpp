/*
 * Pins down how values become text, first one value at a time from a table, then through whole
 * patterns with placeholders, where a bad pattern must throw.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

enum class EFruit { Apple = 1 };
BOOST_DESCRIBE_ENUM(EFruit, Apple)

TEST(Format, ShowsNumbersAsPlayersReadThem) {
    // With an empty pattern a float shows up to seven significant digits and a double up to
    // fifteen, so a third differs between the two.
    const struct {
        FormatArg value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0.1f, "", "0.1"},
        {1.f / 3, "", "0.3333333"},
        {1.0 / 3, "", "0.333333333333333"},
        {1e7f, "", "1E+07"},
        {1234567.f, "", "1234567"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {INT64_MIN, "", "-9223372036854775808"},
        {7, "d2", "07"},
        {-7, "d3", "-007"},
        {255, "X4", "00FF"},
        {-1, "x", "ffffffff"},
        {2.675, "f2", "2.68"},
        {9.999, "f2", "10.00"},
        {-0.001, "f1", "0.0"},
        {0.5, "f0", "1"},
        {1234567.5, "n0", "1,234,568"},
        {12.5, "0.##", "12.5"},
        {12.0, "0.##", "12"},
        {0.005, "0.##", "0.01"},
        {0.0004, "0.##", "0"},
        {5, "00", "05"},
        {0.256f, "0.0%", "25.6%"},
        {NAN, "f1", "NaN"},
        {true, "", "True"},
        {EFruit::Apple, "", "Apple"},
        {EFruit{4}, "", "4"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(value.ToText(pattern), text) << pattern;
}

TEST(Format, FillsPlaceholdersAndRefusesBadOnes) {
    // Here {0:d2} pads 5 to 05, {1,3} right-aligns ab to three characters, and each doubled brace
    // becomes a single one.
    EXPECT_EQ(Format("{1}:{0:d2} {{{1,3}}}", 5, "ab"), "ab:05 { ab}");
    for (const char* bad : {"{", "}", "{1}", "{x}", "{-1}", "{0:d}"})
        EXPECT_THROW(Format(bad, 1.5), FormatError) << bad;
}

} // namespace
