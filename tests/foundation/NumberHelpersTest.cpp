/*
 * Checks short number texts and the adapters that turn three-way functions into comparers usable
 * by std::ranges::sort.
 */
#include "foundation/helpers/ComparisonEx.h"
#include "foundation/helpers/DoubleHelper.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(DoubleHelper, ShortensAndParses) {
    // Rounding can carry into the next unit, as 999'600 gives 1M. Letter pairs begin with aa at
    // 1e15 and step by a thousand: 1e249 is 78 steps further, three times 26, hence da.
    const std::pair<double, const char*> cases[] = {{0, "0"},         {0.5, "0.5"},      {999, "999"},  {999'600, "1M"},
                                                    {-2500, "-2.5K"}, {1.5e15, "1.5aa"}, {2e249, "2da"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(DoubleHelper::ToString(number), text);
    EXPECT_EQ(DoubleHelper::ToDouble("1,250.5"), 1250.5);
}

TEST(ComparisonEx, SortsByAThreeWayFunctionAndNamesAMissingOne) {
    std::vector numbers{2, 3, 1};
    std::ranges::sort(numbers, ComparisonEx::AsComparer(Comparison<int>([](int x, int y) { return y - x; })));
    EXPECT_THAT(numbers, testing::ElementsAre(3, 2, 1));
    // The function's result is passed on as it is, -4, and not reduced to a sign.
    EXPECT_EQ(ComparisonEx::AsComparer(std::function<int(int, int)>(std::minus{})).Compare(1, 5), -4);

    const auto named = [](const char* name) {
        return testing::ThrowsMessage<std::invalid_argument>(testing::StrEq(name));
    };
    // Each way in names its own missing argument, and the whole message must match.
    EXPECT_THAT([] { ComparisonEx::AsComparer(Comparison<int>()); }, named("Comparison<T> @this"));
    EXPECT_THAT([] { ComparisonEx::AsComparer(std::function<int(int, int)>()); }, named("Func<T, T, int> @this"));
    EXPECT_THAT([] { ComparisonEx::ComparisonComparer<int>{Comparison<int>()}; }, named("comparison"));
}

} // namespace
} // namespace game
