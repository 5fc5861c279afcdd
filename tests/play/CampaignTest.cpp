/*
 * Has the playtest program play whole campaigns with different kinds of bot and holds the results
 * to limits of pace. Each test sends one command, reads the first answer as JSON and counts the
 * runs in its history by level.
 */
#include "support/PlaytestProgram.h"

#include "engine/formats/Json.h"

#include <gmock/gmock.h>

#include <map>
#include <span>

namespace playtest {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr size_t kLevels = 16;
/// The tutorial and the first chapter.
constexpr size_t kFirstLevels = 6;

// The map is sorted by level number, not by order of play, and a level that was never run has no
// entry.
std::map<int, int> RunsByLevel(const Value& campaign) {
    std::map<int, int> runs;
    for (const Value& run : campaign["history"].Items())
        ++runs[run["level"].AsInt()];
    return runs;
}

/// The runs of each level, in the order played.
std::vector<int> RunsInOrder(const Value& campaign) {
    std::vector<int> levels;
    for (const Value& run : campaign["history"].Items()) {
        // Only a change of level adds an entry. A level returned to later is listed twice, each
        // time with its full total: a history of 1, 2, 1 gives 2, 1, 2.
        if (levels.empty() || levels.back() != run["level"].AsInt())
            levels.push_back(run["level"].AsInt());
    }
    const std::map<int, int> runs = RunsByLevel(campaign);
    std::vector<int> inOrder;
    for (const int level : levels)
        inOrder.push_back(runs.at(level));
    return inOrder;
}

TEST(LongCampaign, IsWonAtASteadyPace) {
    const Value campaign = RunPlaytest("bot campaign\n").Answer(0);
    // Puts the whole report into the message of any check that fails below.
    SCOPED_TRACE(ToJson(campaign));
    ASSERT_TRUE(campaign["ok"].AsBool());

    EXPECT_EQ(campaign["errors"].AsInt(), 0);
    EXPECT_THAT(campaign["minutes"].AsDouble(), AllOf(Ge(25), Le(45)));
    EXPECT_THAT(RunsByLevel(campaign),
                AllOf(testing::SizeIs(kLevels), testing::Each(testing::Pair(testing::_, Le(3)))));

    const auto upgraded = [](const Value& run) { return run["upgrades"].AsInt() > 0; };
    // The limit stays a fraction: of 21 runs, 16.8 would have to contain an upgrade, so 17.
    EXPECT_GE(std::ranges::count_if(campaign["history"].Items(), upgraded), campaign["runs"].AsDouble() * 0.8);
}

TEST(LongCampaign, CanBeWonByAPlayerWhoSpendsBadly) {
    const Value campaign = RunPlaytest("bot campaign gold\n").Answer(0);
    SCOPED_TRACE(ToJson(campaign));
    ASSERT_TRUE(campaign["ok"].AsBool());

    EXPECT_EQ(campaign["errors"].AsInt(), 0);
    // This player only has to get through all the levels; neither the minutes nor the runs per
    // level are limited.
    EXPECT_EQ(RunsByLevel(campaign).size(), kLevels);
}

// Pressing at random on what glows, a first-time player has to get through the first streets quickly, or gives up.
TEST(LongCampaign, IsWonByANewcomerInAFewRunsAStreet) {
    const Value campaign = RunPlaytest("bot campaign novice\n").Answer(0);
    SCOPED_TRACE(ToJson(campaign));
    ASSERT_TRUE(campaign["ok"].AsBool());

    EXPECT_EQ(campaign["errors"].AsInt(), 0);
    const std::vector<int> runs = RunsInOrder(campaign);
    // Has to stop the test on a mismatch, because taking the first six of a shorter span is
    // undefined. It also fails if the bot went back to an earlier level, which would add an entry.
    ASSERT_EQ(runs.size(), kLevels);
    EXPECT_THAT(std::span(runs).first(kFirstLevels), testing::Each(Le(3)));
    EXPECT_THAT(std::span(runs).subspan(kFirstLevels), testing::Each(Le(4)));
    // A newcomer buys at most one upgrade a run, so the limits above have to be met without heavy
    // spending.
    EXPECT_THAT(campaign["history"].Items(),
                testing::Each(testing::ResultOf([](const Value& run) { return run["upgrades"].AsInt(); }, Le(1))));
}

} // namespace
} // namespace playtest
