#include "support/PlaytestProgram.h"

#include "engine/formats/Json.h"

#include <gmock/gmock.h>

#include <map>

namespace playtest {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr size_t kLevels = 16;

std::map<int, int> RunsByLevel(const Value& campaign) {
    std::map<int, int> runs;
    for (const Value& run : campaign["history"].Items())
        ++runs[run["level"].AsInt()];
    return runs;
}

TEST(LongCampaign, IsWonAtASteadyPace) {
    const Value campaign = RunPlaytest("bot campaign\n").Answer(0);
    SCOPED_TRACE(ToJson(campaign));
    ASSERT_TRUE(campaign["ok"].AsBool());

    EXPECT_EQ(campaign["errors"].AsInt(), 0);
    EXPECT_THAT(campaign["minutes"].AsDouble(), AllOf(Ge(25), Le(45)));
    EXPECT_THAT(RunsByLevel(campaign),
                AllOf(testing::SizeIs(kLevels), testing::Each(testing::Pair(testing::_, Le(4)))));

    const auto upgraded = [](const Value& run) { return run["upgrades"].AsInt() > 0; };
    EXPECT_GE(std::ranges::count_if(campaign["history"].Items(), upgraded), campaign["runs"].AsDouble() * 0.8);
}

TEST(LongCampaign, CanBeWonByAPlayerWhoSpendsBadly) {
    const Value campaign = RunPlaytest("bot campaign gold\n").Answer(0);
    SCOPED_TRACE(ToJson(campaign));
    ASSERT_TRUE(campaign["ok"].AsBool());

    EXPECT_EQ(campaign["errors"].AsInt(), 0);
    EXPECT_EQ(RunsByLevel(campaign).size(), kLevels);
}

} // namespace
} // namespace playtest
