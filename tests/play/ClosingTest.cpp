#include "WholeGameTest.h"

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "gameplay/level/RuntimeLevelData.h"
#include "player/save/GameSaverStorage.h"
#include "support/VirtualDisplay.h"

#include <fmt/std.h>

#include <ranges>
#include <sys/wait.h>

namespace playtest {
namespace {

using namespace game;

constexpr int kStraightLevel = 1020100;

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

TEST(ClosedWindow, DestroyedByAnotherProgramSavesAndEndsAsWhenClosed) {
    const support::VirtualDisplay display;
    const std::filesystem::path program = Engine::DefaultAssetsFolder().parent_path() / "bin/tovalund";
    // Shown, and minimised, when the game draws nothing and hears of the end only from the server.
    for (const std::string_view before : {"", "windowunmap --sync"}) {
        const Files::TemporaryFolder data;
        // Once the save has been read, so that there is one to write; behind the game's back, as a task killer does.
        const support::Child killer(fmt::format("xdotool search --sync --name Tovalund >/dev/null; "
                                                "until grep -qs LoadData {}; do sleep 0.1; done; "
                                                "xdotool search --name Tovalund {} windowclose",
                                                data.Path() / "Debug.log", before));
        const int status =
            std::system(fmt::format("timeout 120 {} --data-dir {} 2>/dev/null", program, data.Path()).c_str());
        EXPECT_EQ(WEXITSTATUS(status), 0) << before;
        EXPECT_TRUE(std::filesystem::exists(data.Path() / "SaveData_1")) << before;
    }
}

} // namespace
} // namespace playtest
