/*
 * Lets the bot play one level with money to spend and checks what its run report and the player's
 * state say afterwards, then checks how a report turns pieces and goal into progress.
 */
#include "WholeGameTest.h"

#include "gameplay/car/RoadBlock.h"
#include "ui/level/UIGameFinish.h"

namespace playtest {
namespace {

using namespace game;

constexpr int kRoadBlockLevel = 1020103;

using BotAtWork = WholeGame;

TEST_F(BotAtWork, SpendsInTheShopAndOnUpgradesAndClearsTheRoadBlock) {
    Open(kRoadBlockLevel, 10);
    Player().m_bag.AddItem(EItemId::Gold, 1000);
    Player().m_bag.AddItem(EItemId::Diamond, 200);
    Hub().m_uiGameStart->RefreshGoldBtn();
    const int carBefore = Player().m_playerUseItem.m_carId;
    bool blocked = false;
    m_afterEachFrame = [&] {
        // The road block may be gone by the time PlayLevel returns, so each frame is sampled and a
        // single sighting is kept. The instance is tested first because the hub's level objects
        // are only looked at while a level is running.
        blocked |= GameController::Instance() && Hub().m_init && Hub().m_roadBlockController->m_roadBlock;
    };

    m_bot.PlayLevel();

    const RunReport& run = m_bot.Runs().back();
    EXPECT_EQ(run.level, kRoadBlockLevel);
    EXPECT_GT(run.upgrades, 0);
    EXPECT_NE(Player().m_playerUseItem.m_carId, carBefore);
    EXPECT_LT(Player().m_bag.GetItemCount(EItemId::Diamond), 200);
    EXPECT_TRUE(blocked);
    EXPECT_FALSE(run.crashed);
}

// A run's progress of 1 says that the next level opens, so anything short of the goal reads below it.
TEST(BotReport, ReadsProgressRoundedDownToHundredthsAndOneOnlyAtTheGoal) {
    // 199 of 200 is 0.995 and has to read 0.99, not round up to 1. 29 of 100 catches a floor taken
    // in floating point, where 0.29 * 100 falls just below 29 and would give 0.28. 70 of 68 is
    // capped at 1.
    for (const auto& [pieces, goal, progress] :
         {std::tuple{67, 68, 0.98}, {199, 200, 0.99}, {29, 100, 0.29}, {0, 10, 0.0}, {68, 68, 1.0}, {70, 68, 1.0}}) {
        EXPECT_EQ((RunReport{.pieces = pieces, .goal = goal}.Progress()), progress) << pieces << " of " << goal;
    }
}

} // namespace
} // namespace playtest
