/*
 * Implements the steps from which the whole-game tests are built: reaching a level, starting or
 * repeating it, and robbing by choice.
 */
#include "WholeGameTest.h"

#include "gameplay/launcher/FireController.h"
#include "gameplay/loot/BootyStruct.h"

namespace playtest {

using namespace game;

void WholeGame::Open(int level, int crew) {
    StartLevel(level);
    Player().m_guideManager.FinishGuide();
    // Pays for one step at a time, so the player's other gold is left over. A crew beyond the end
    // of the track fails the assertion.
    for (ObjTab& tracks = Player().m_tab; tracks.GetRobborCount() < crew;) {
        Player().m_bag.AddItem(EItemId::Gold, tracks.RobborCount_UpgradeNeedGold());
        ASSERT_TRUE(tracks.RobborCount_Upgrade().m_result);
    }
}

void WholeGame::Start() {
    m_hand.Click("startButton");
    m_hand.Expect(
        "play to begin", [] { return Phase() == EGamePhaseState::Gaming; }, 10);
}

void WholeGame::Replay() {
    const Ref<GameController> old = GameController::Instance();
    old->ReStartGame();
    // Until `old` is gone, `Instance` and `m_init` may still speak for the level that is being
    // left.
    m_hand.Expect(
        "the restart", [&] { return !old && GameController::Instance() && Hub().m_init; }, 10);
    FinishSceneChange();
    Start();
}

// `done` is asked first, so a goal reached in the last frame still counts.
bool WholeGame::RobUntil(const Choice& choice, const Hand::Condition& done) {
    const double end = m_hand.Clock() + 200;
    while (!done()) {
        if (Phase() == EGamePhaseState::CameraEndAnim || m_hand.Clock() > end)
            return false;
        std::vector<Sighting> loot = LootInView();
        // Whatever stops the car has to go in any case.
        std::erase_if(loot, [&](const Sighting& seen) {
            // Pieces of a road block are cleared only if `choice` takes them.
            return !choice(seen) && !(seen.blocksRoad && !seen.piece->m_roadBlock);
        });
        if (loot.empty() || !Hub().m_fireController->CanFire())
            m_hand.WaitUntil(done, 0.2);
        else
            SendRobbers(m_hand, std::ranges::min(loot, {}, &Sighting::missingForce));
    }
    return true;
}

void WholeGame::RunFrame() {
    RunFrames();
    m_afterEachFrame();
}

} // namespace playtest
