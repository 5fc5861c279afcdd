/*
 * Compares the loot that the bot is told about with what the camera shows, at three moments of a
 * drive.
 */
#include "WholeGameTest.h"

#include "engine/render/Camera.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/loot/BootyStruct.h"

namespace playtest {
namespace {

using namespace game;

TEST_F(WholeGame, TheBotSeesOnlyTheLootOnTheScreen) {
    Open(1020100, 5);
    Start();
    const Rect screen{{0, 0}, Screen::Size()};
    for (const double seconds : {1, 8, 8}) {
        m_hand.Wait(seconds);
        const std::vector<Sighting> seen = LootInView();
        EXPECT_FALSE(seen.empty());
        // Guards against a list that simply names every enabled piece.
        EXPECT_LT(seen.size(), Hub().m_bootyController->m_enabledBootys.size() / 2);
        for (const Sighting& piece : seen) {
            const Vec3 point = Camera::Main()->WorldToScreenPoint(piece.position);
            // A point behind the camera can also project into the screen's rectangle, so its depth
            // is checked separately.
            EXPECT_GT(point.z, 0);
            EXPECT_TRUE(screen.Contains(Vec2(point))) << piece.piece->m_bootyIndexId;
        }
    }
}

} // namespace
} // namespace playtest
