/*
 * Brings a level to just under the share of loot that unlocks the next one, robs until the share
 * is reached, quits while play still goes on, and reads the save back from storage. What was won
 * must be saved without the level ever being finished.
 */
#include "WholeGameTest.h"

#include "engine/Engine.h"
#include "gameplay/level/RuntimeLevelData.h"
#include "player/save/GameSaverStorage.h"

#include <ranges>

namespace playtest {
namespace {

using namespace game;

constexpr int kStraightLevel = 1020100;

// The id must be in the save, since the search result is dereferenced unchecked. The reference
// points into `save`, which must outlive it.
const Storage_Level& SavedLevel(const Storage_Player& save, int id) {
    return *std::ranges::find(save.m_levelMgr.m_levels, id, &Storage_Level::m_chapterId);
}

/// The game closed, as its window is, in the middle of a level.
class ClosedMidLevel : public WholeGame {};

TEST_F(ClosedMidLevel, AfterTheGoalKeepsTheNextLevelOpen) {
    Open(kStraightLevel, 20);
    ObjLevel& level = *Hub().m_levelData;
    const ObjLevel& next = *level.GetNextLevel();
    const float goal = level.m_DATA->UNLOCK_NEXT_LEVEL_PERCENT;
    const auto& pieces = Hub().m_runtimeLevelData->m_levelDatas->m_bootys;
    // Stops a piece short: a goal of 0.5 with 40 pieces marks 19, not 20. The product must be at
    // least 1, as the subtraction is unsigned.
    for (const LevelData_Booty& piece : pieces | std::views::take(static_cast<size_t>(goal * pieces.size()) - 1))
        level.m_collectionBootys.push_back(piece.m_bootyIndexId);
    Replay();
    ASSERT_LT(level.m_collectionPrecent, goal);
    ASSERT_FALSE(next.m_isUnlock);

    ASSERT_TRUE(RobUntil(Anything, [&] { return level.m_collectionPrecent >= goal; }));
    EXPECT_EQ(Phase(), EGamePhaseState::Gaming);
    Engine::Quit();

    const Storage_Player saved = GameSaverStorage::Load();
    EXPECT_GE(SavedLevel(saved, kStraightLevel).m_collectionPrecent, goal);
    EXPECT_TRUE(SavedLevel(saved, next.m_chapterId).m_isUnlock);
    EXPECT_TRUE(SavedLevel(saved, next.m_chapterId).m_isNew);
}

} // namespace
} // namespace playtest
