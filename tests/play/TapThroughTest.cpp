#include "WholeGameTest.h"

#include "framework/scenes/LoadingCurtain.h"
#include "playtest/VisibleUi.h"
#include "ui/level/UIGameFinish.h"

namespace playtest {
namespace {

using namespace game;

// A player who taps quickly through the tally, the new-level panel and the loading screen has not yet seen the
// upgrades of the next level: none of those taps may start its run, nor may one as its screen springs in.
TEST_F(WholeGame, QuickTapsThroughTheTallyAndTheLoadingScreenDoNotStartTheNextRun) {
    Open(1020100, 40);
    Start();
    ASSERT_TRUE(RobUntil(Anything, [] { return Phase() == EGamePhaseState::CameraEndAnim; }));
    const Ref<GameController> finished = GameController::Instance();
    std::optional<Vec2> start;
    const auto atRest = [&] {
        const Ref<GameController> next = GameController::Instance();
        if (finished || !next || !next->m_init || FindObjectOfType<LoadingCurtain>())
            return false;
        const std::optional<Vec2> before = std::exchange(start, PointToTap("startButton"));
        return before && start && glm::distance(*before, *start) < 1;
    };
    const Vec2 middle = Screen::Size() * Vec2(0.5f, 0.45f);

    // A tap a tenth of a second, up to the moment the start button stands still.
    int taps = 0;
    for (const double end = m_hand.Clock() + 60; !atRest() && m_hand.Clock() < end; ++taps) {
        InputFeed::Press(middle);
        m_hand.Wait(0.02);
        InputFeed::Release();
        m_hand.WaitUntil(atRest, 0.08);
    }
    ASSERT_TRUE(atRest()) << "a tap began the run, in " << EnumName(Phase());
    EXPECT_GT(taps, 40);
    m_hand.Wait(1.5);
    EXPECT_TRUE(PointToTap("startButton")) << "the screen has closed";
    EXPECT_EQ(Hub().m_levelData->m_chapterId, 1020101) << "the run opened the next level";

    m_hand.Tap(middle);
    m_hand.Expect(
        "play to begin", [] { return Phase() != EGamePhaseState::Preparation; }, 2);
}

} // namespace
} // namespace playtest
