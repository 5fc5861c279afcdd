/*
 * Tests the player's saved progress: bag, levels, upgrade tracks, fever, developer switches and
 * time away. The fixture sets up the app objects and listens for item counts and tips, so every
 * test also checks each count that the bag announces. Most tests fill the player through
 * `GameSaver` or `LoadData` and compare the result with the data tables, while some work on a
 * single object of their own. Gold is put into the bag first wherever an upgrade is to be bought.
 */
#include "PlayerTest.h"

#include "data/Lookups.h"
#include "engine/Engine.h"
#include "foundation/logging/Debugger.h"
#include "framework/time/TimeHelper.h"

#include <fmt/core.h>

namespace game {

PlayerTest::PlayerTest() {
    LoadObjects("[{name: _AppObject, GameSaverApplication: {}}, {name: GameRoot, GameRoot: {}}]");
    GameSystem::EventMgr()->AddListener(EEventType::UpdateItemCount, {this, &PlayerTest::OnItemCount});
    GameSystem::EventMgr()->AddListener(EEventType::ShowPopout, {this, &PlayerTest::OnTip});
}

// Quits in the destructor's body, while the members still exist, because `OnTip` may write to
// `m_tips`.
PlayerTest::~PlayerTest() {
    // Quitting saves, and a failed save shows its tip to this fixture.
    Engine::Quit();
}

// Runs for every announcement in every test. The bag must already hold the new count when the
// event arrives, so listeners may read either. The cast throws if another type of event comes in.
bool PlayerTest::OnItemCount(const IEvent& event) {
    const auto& change = dynamic_cast<const UpdateItemCountArgs&>(event);
    EXPECT_EQ(Bag().GetItemCount(change.m_itemId), change.m_itemCount);
    m_announcedCounts.emplace_back(change.m_itemId, change.m_itemCount);
    return true;
}

bool PlayerTest::OnTip(const IEvent& event) {
    m_tips.push_back(dynamic_cast<const ShowTipsArgs&>(event).m_tipsContent);
    return true;
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

constexpr int kSecondLevelId = 1020100;

// Leaves `m_isUnlock` at its default, so that the tests see what loading itself makes of it.
Storage_Level SavedLevel(int id, float share) {
    Storage_Level level;
    level.m_chapterId = id;
    level.m_collectionPrecent = share;
    return level;
}

// Adding 2.9 gives 2, and adding 0 announces 2 again. Taking 1.5 takes 1, and adding -0.5 takes
// away the last one. The two refused reductions, one too large and one of an item that the bag
// lacks, announce nothing.
TEST_F(PlayerTest, TheBagCountsWholeThingsAndAnnouncesEveryChange) {
    Bag().AddItem(7, 2.9);
    Bag().AddItem(7, 0);
    EXPECT_FALSE(Bag().ReduceItem(7, 3));
    EXPECT_FALSE(Bag().ReduceItem(8, 0));
    EXPECT_TRUE(Bag().ReduceItem(7, 1.5));
    Bag().AddItem(7, -0.5);
    EXPECT_THAT(m_announcedCounts, ElementsAre(Pair(7, 2), Pair(7, 2), Pair(7, 1), Pair(7, 0)));
    // An item used up stays in the list with a count of 0, while the refused reduction of item 8
    // has not created an entry.
    ASSERT_EQ(Bag().m_items.size(), 1u);
    EXPECT_EQ(Bag().m_items[0].ToString(), "ObjItem:name:,id:7,count:0,");
}

TEST_F(PlayerTest, ANewPlayerStartsFromTheTables) {
    // Turns on the logging whose text is checked after the load.
    Debugger::logSwitch = true;
    GameSaver::Instance().Load();
    EXPECT_THAT(Logged(), HasSubstr("登录时间类型:FirstTime"));
    EXPECT_EQ(Player().m_time.m_enterGameType, EEnterGameType::FirstTime);
    EXPECT_EQ(Player().m_tab.m_tab1Id, 1020101);
    EXPECT_EQ(Player().m_tab.m_tab2Id, 1030101);
    EXPECT_EQ(Player().m_tab.m_tab3Id, 1040101);
    EXPECT_EQ(Player().m_playerUseItem.m_carId, 2030001);
    EXPECT_EQ(Bag().GetItemCount(DICT_CAR::Para()[2030001].ITEM_ID), 1);
    EXPECT_EQ(Player().m_playerUseBoss.m_BOSS_DATA, nullptr);
    EXPECT_EQ(Player().m_debugData.m_bossCarryCD, DICT_CONSTANT::Para()[2001].VALUE2);
    EXPECT_EQ(Player().m_debugData.m_feverDuration, DICT_LEVEL::Para()[kSecondLevelId].FEVER_TIME);
    EXPECT_TRUE(Player().m_guideManager.NeedToGuide());
    // Every level of the table gets an entry although none was saved, and only the first one is
    // open.
    EXPECT_EQ(Player().m_levelMgr.m_levels.size(), DICT_LEVEL::Para().Count());
    for (const ObjLevel& level : Player().m_levelMgr.m_levels)
        EXPECT_EQ(level.m_isUnlock, level.m_chapterId == kFirstLevelId) << level.m_chapterId;
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(PlayerTest, ALevelOpensAtExactlyTheThresholdOfTheOneBefore) {
    GameSaver::Instance().Load();
    ObjLevelManager& levels = Player().m_levelMgr;
    ObjLevel& first = *levels.GetLevelData(kFirstLevelId);
    first.m_collectionPrecent = first.m_DATA->UNLOCK_NEXT_LEVEL_PERCENT;
    // Reaching the share is not enough: the check starts from the level selected last, and there
    // is none yet.
    EXPECT_EQ(levels.CheckCanUnlock().m_newLevel, nullptr) << "no level has been played";

    levels.m_lastSelectLevel = kFirstLevelId;
    // The largest float below the threshold must still fail, which leaves no room for a tolerance
    // in the comparison.
    first.m_collectionPrecent = std::nextafter(first.m_collectionPrecent, 0.f);
    EXPECT_EQ(levels.CheckCanUnlock().m_newLevel, nullptr);

    first.m_collectionPrecent = first.m_DATA->UNLOCK_NEXT_LEVEL_PERCENT;
    EXPECT_EQ(levels.CheckCanUnlock().m_newLevel, levels.GetLevelData(kSecondLevelId));
    EXPECT_TRUE(levels.HasNewLevel());

    // Clears only the mark that `HasNewLevel` reads; the check itself goes on finding the opened
    // level.
    levels.SetNotNew();
    EXPECT_EQ(levels.CheckCanUnlock().m_newLevel, levels.GetLevelData(kSecondLevelId)) << "a replay gives it again";
    EXPECT_FALSE(levels.HasNewLevel());

    first.m_isUnlock = false;
    EXPECT_TRUE(first.CheckCanUnlockSelf()) << "no level leads to it";
}

// The goal that the screens count down to must open the next level with its last piece, and not a piece before: for
// every threshold of the table and every size of loot a level could have.
TEST_F(PlayerTest, ALevelsGoalIsTheFewestWholePiecesWhoseShareOpensTheNextLevel) {
    // Some awkward fractions and both extremes, joined by every threshold that the table really
    // uses.
    std::vector<float> thresholds{0.001f, 0.5f, 0.55f, 0.77f, 1};
    for (const LEVEL_DATA& row : DICT_LEVEL::Para())
        thresholds.push_back(row.UNLOCK_NEXT_LEVEL_PERCENT);
    for (const float threshold : thresholds) {
        LEVEL_DATA row;
        row.UNLOCK_NEXT_LEVEL_PERCENT = threshold;
        ObjLevel level(row);
        for (int total = 1; total <= 200; ++total) {
            const int goal = level.GoalPieces(total);
            SCOPED_TRACE(fmt::format("{} of {}: goal {}", threshold, total, goal));
            // Even a tiny threshold needs one piece: 0.001 of 200 is 0.2, so the goal is 1. A
            // threshold of 1 needs them all.
            ASSERT_GE(goal, 1);
            ASSERT_LE(goal, total);
            level.m_collectionPrecent = ObjLevel::ShareOf(goal, total);
            EXPECT_TRUE(level.HasMetThreshold());
            // One piece fewer must not be enough. For a goal of 1 this is a share of no pieces at
            // all, which must not open anything either.
            level.m_collectionPrecent = ObjLevel::ShareOf(goal - 1, total);
            EXPECT_FALSE(level.HasMetThreshold());
        }
    }
    LEVEL_DATA row;
    row.UNLOCK_NEXT_LEVEL_PERCENT = 0.77f;
    // 67 / 86 is about 0.779 and meets 0.77, while 66 / 86 is about 0.767 and does not.
    EXPECT_EQ(ObjLevel(row).GoalPieces(86), 67) << "66.22 pieces are 67";
}

TEST_F(PlayerTest, LoadingRepairsWhatTheTablesNoLongerHave) {
    // The save holds the second level twice and ahead of the first, and a level 99 that no table
    // has.
    Storage_Player save;
    save.m_levelMgr.m_levels = {SavedLevel(kSecondLevelId, 0.25f), SavedLevel(99, 1), SavedLevel(kFirstLevelId, 1),
                                SavedLevel(kSecondLevelId, 0.75f)};
    save.m_levelMgr.m_lastSelectLevel = kFirstLevelId;
    save.m_tab.m_tab1Id = 1020102;
    save.m_tab.m_tab2Id = save.m_playerUseItem.m_carId = save.m_playerUseBoss.m_bossId = 99;
    Debugger::logSwitch = true;
    Player().LoadData(save);
    EXPECT_THAT(Logged(), HasSubstr("移除不在表里的关卡,ID:99\n"));

    const std::list<ObjLevel>& levels = Player().m_levelMgr.m_levels;
    EXPECT_EQ(levels.size(), DICT_LEVEL::Para().Count());
    // The order of the save is kept, and of the two entries for one level the first wins: 0.25,
    // not 0.75.
    EXPECT_EQ(levels.front().m_collectionPrecent, 0.25f);
    // Open because the level before it was saved with a share of 1, not because of its own share.
    EXPECT_TRUE(levels.front().m_isUnlock);
    EXPECT_TRUE(Player().m_levelMgr.GetLevelData(kFirstLevelId)->m_isUnlock);
    // A step that the table knows is kept. The unknown ids fall back to the first step and the
    // first car, and the unknown boss to none.
    EXPECT_EQ(Player().m_tab.m_tab1Id, 1020102);
    EXPECT_EQ(Player().m_tab.m_tab2Id, 1030101);
    EXPECT_EQ(Player().m_playerUseItem.m_carId, 2030001);
    EXPECT_EQ(Player().m_playerUseBoss.m_bossId, 0);
}

TEST_F(PlayerTest, OnlyTheCrewTrackIsBoughtWithItsExactPrice) {
    GameSaver::Instance().Load();
    ObjTab& tab = Player().m_tab;
    // `extraGold` is what must be in the bag beyond the price: nothing for the crew, 1 for the
    // other two tracks. `step` is a reference, so it follows the track's id as the upgrade changes
    // it.
    const struct {
        double price;
        UpgradeRes (ObjTab::*upgrade)();
        int extraGold;
        const int& step;
    } tracks[] = {{tab.RobborCount_UpgradeNeedGold(), &ObjTab::RobborCount_Upgrade, 0, tab.m_tab1Id},
                  {tab.TransportSpeed_UpgradeNeedGold(), &ObjTab::TransportSpeed_Upgrade, 1, tab.m_tab2Id},
                  {tab.Gold_UpgradeNeedGold(), &ObjTab::Gold_Upgrade, 1, tab.m_tab3Id}};
    for (const auto& [price, upgrade, extraGold, step] : tracks) {
        const int before = step;
        // Brings the bag to 1 below what is needed, whatever it held before. At a price of 100
        // with 1 extra it holds 100 and the upgrade is refused; with 101 it succeeds and leaves 1.
        Bag().AddItem(EItemId::Gold, price + extraGold - 1 - Bag().GetItemCount(EItemId::Gold));
        EXPECT_FALSE((tab.*upgrade)().m_result);
        Bag().AddItem(EItemId::Gold, 1);

        const UpgradeRes result = (tab.*upgrade)();
        ASSERT_TRUE(result.m_result);
        EXPECT_EQ(step, before + 1);
        EXPECT_EQ(result.m_newUpgradeID, step);
        EXPECT_EQ(result.m_spendItem->Count, price);
        EXPECT_EQ(Bag().GetItemCount(EItemId::Gold), extraGold);
    }
}

TEST_F(PlayerTest, ATrackGainsWhatItPromisesUpToItsLastStep) {
    GameSaver::Instance().Load();
    ObjTab& tab = Player().m_tab;
    // Enough for the whole track, so gold cannot be what ends the loop.
    Bag().AddItem(EItemId::Gold, 1e12);
    while (tab.RobborCount_HasNextLevel()) {
        // Read before the upgrade, because afterwards both getters speak of the next step.
        const int promised = tab.GetRobborCount() + tab.RobborCount_UpgradeAddValue();
        ASSERT_TRUE(tab.RobborCount_Upgrade().m_result);
        EXPECT_EQ(tab.GetRobborCount(), promised);
    }
    EXPECT_EQ(tab.m_tab1Id, DICT_LEVEL_TAB_ROBBER_COUNT::Para().Entries().back().Key);
    // At the top there is no gain to promise, and the upgrade is refused although there is gold
    // left.
    EXPECT_EQ(tab.RobborCount_UpgradeAddValue(), 0);
    EXPECT_FALSE(tab.RobborCount_Upgrade().m_result);
}

TEST_F(PlayerTest, EachTrackForeseesItsNextStepAndNothingBeyondItsTop) {
    GameSaver::Instance().Load();
    ObjTab& tab = Player().m_tab;
    Bag().AddItem(EItemId::Gold, 1e12);
    // Wraps the three tracks in the same signatures, with whole numbers turned into doubles, so
    // that one loop can climb them all.
    const struct {
        std::function<double()> next, now;
        std::function<bool()> upgrade;
    } tracks[] = {{[&] { return tab.RobborCount_GetNextLevelRobborCount(); }, [&] { return tab.GetRobborCount(); },
                   [&] { return tab.RobborCount_Upgrade().m_result; }},
                  {[&] { return tab.TransportSpeed_GetNextLevelRobborCount(); },
                   [&] { return tab.GetTransportSpeed(); }, [&] { return tab.TransportSpeed_Upgrade().m_result; }},
                  {[&] { return tab.Gold_GetNextLevelIncome(); }, [&] { return tab.GetGoldIncome(); },
                   [&] { return tab.Gold_Upgrade().m_result; }}};
    for (const auto& track : tracks) {
        SCOPED_TRACE(&track - tracks);
        int steps = 0;
        // The forecast is taken before the upgrade in the loop's condition and compared in the
        // body with the value reached. The next forecast is made only after that.
        for (double foreseen = track.next(); track.upgrade(); foreseen = track.next(), ++steps)
            EXPECT_EQ(track.now(), foreseen);
        EXPECT_GT(steps, 1);
        EXPECT_EQ(track.next(), 0) << "at the top";
    }

    // Without loaded data there is no current step, and the forecasts must be 0 rather than fail.
    const ObjTab unloaded;
    EXPECT_EQ(unloaded.RobborCount_GetNextLevelRobborCount(), 0);
    EXPECT_EQ(unloaded.TransportSpeed_GetNextLevelRobborCount(), 0);
    EXPECT_EQ(unloaded.Gold_GetNextLevelIncome(), 0);
}

TEST_F(PlayerTest, TheWeakestAndStrongestRobbersAreTheFirstOfTheirStrength) {
    const ObjLevel level{Storage_Level{}};
    const std::vector<UnlockRobberData> kinds = level.GetUnlockRobborData();
    ASSERT_EQ(kinds.size(), DICT_ROBBER::Para().Count());
    const struct {
        const ROBBER_DATA* chosen;
        std::function<bool(int, int)> beats;
    } extremes[] = {{level.GetMinStrengthData(), std::less{}}, {level.GetMaxStrengthData(), std::greater{}}};
    for (const auto& [chosen, beats] : extremes) {
        ASSERT_NE(chosen, nullptr);
        // Stays true until the chosen robber is reached. No robber may beat the chosen one, and
        // those before it may not even equal it. With strengths 3, 1, 5, 1 the weakest is the
        // second entry and not the fourth.
        bool before = true;
        for (const UnlockRobberData& kind : kinds) {
            EXPECT_EQ(kind.m_count, 0);
            before = before && kind.m_DATA != chosen;
            EXPECT_FALSE(beats(kind.m_DATA->STRENGTH, chosen->STRENGTH)) << kind.m_DATA->ID;
            if (before) {
                EXPECT_NE(kind.m_DATA->STRENGTH, chosen->STRENGTH) << "an earlier robber of that strength";
            }
        }
    }
}

TEST_F(PlayerTest, ALevelsGoldNeverFallsBelowZero) {
    ObjLevelGold gold;
    gold.AddGold(5);
    // 5 - 7 would be -2 but stops at 0. The shortfall is not remembered, so adding 2.5 gives 2.5
    // and not 0.5.
    gold.AddGold(-7);
    EXPECT_EQ(gold.m_accumulativeGold, 0);
    gold.AddGold(2.5);
    EXPECT_EQ(gold.m_accumulativeGold, 2.5);
}

TEST_F(PlayerTest, TheDeveloperSwitchesCountOnlyUnderTheMasterSwitch) {
    ObjDebugData debug;
    debug.m_openBoss = debug.m_openFever = debug.m_feverFirstItem = true;
    debug.m_openDebugTransportSpeed = debug.m_openDebugCarSpeed = true;
    // Reads all five getters anew on each call, in the order in which the expectations list them.
    const auto on = [&] {
        return std::vector{debug.OpenDebug(), debug.OpenBoss(), debug.FeverItemIsFirst(), debug.OpenTransportSpeed(),
                           debug.OpenCarSpeed()};
    };
    EXPECT_THAT(on(), ElementsAre(false, false, false, false, false));
    debug.m_openDebugFunc = true;
    EXPECT_THAT(on(), ElementsAre(true, true, true, true, true));
    // `m_feverFirstItem` is still set here, yet its getter turns false together with fever.
    debug.m_openFever = debug.m_openDebugCarSpeed = false;
    EXPECT_THAT(on(), ElementsAre(true, true, false, true, false)) << "the first loot piece needs fever on";
}

TEST_F(PlayerTest, TheFeverTutorialIsDueOnlyOnce) {
    ObjFever& fever = Player().m_fever;
    // Completing the tutorial before fever has ever been opened must not count, so the first
    // opening still finds it due. Only the completion after that opening makes the next one find
    // it done.
    fever.CompleteFeverGuide();
    fever.OpenFeverFun();
    EXPECT_FALSE(fever.m_feverGuide);
    fever.CompleteFeverGuide();
    fever.OpenFeverFun();
    EXPECT_TRUE(fever.m_feverGuide);
}

TEST_F(PlayerTest, TheEntryTypeFollowsTheCalendar) {
    const int now = TimeHelper::GetTimeStamp();
    // Cuts the time stamp down to the start of its day: 1000000 % 86400 is 49600, which gives
    // 950400.
    const int midnight = now - now % 86400;
    // The day changes exactly at midnight, so one second earlier is already Morrow. An exit in the
    // future counts as no time away, and the difference to INT_MIN, too large for an int, is held
    // at INT_MAX.
    const std::tuple<int, EEnterGameType, int> cases[] = {{0, EEnterGameType::FirstTime, 0},
                                                          {midnight, EEnterGameType::Today, now - midnight},
                                                          {midnight - 1, EEnterGameType::Morrow, now - midnight + 1},
                                                          {now + 86400, EEnterGameType::Morrow, 0},
                                                          {INT_MIN, EEnterGameType::Morrow, INT_MAX}};
    for (const auto& [exit, type, offline] : cases) {
        Storage_Time saved;
        saved.m_exitTimeStamp = exit;
        ObjTime time;
        time.LoadData(saved);
        EXPECT_EQ(time.m_enterGameType, type) << exit;
        EXPECT_EQ(time.m_offlineTimes, offline) << exit;
    }
}

} // namespace
} // namespace game
