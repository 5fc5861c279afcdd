#include "WholeGameTest.h"

#include "engine/render/Camera.h"
#include "gameplay/Placement.h"
#include "gameplay/launcher/FireController.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/loot/BootyStruct.h"

namespace playtest {
namespace {

using namespace game;

// The first level's card says "Tap to start!", and then to tap the loot to send the crew: a tap on a piece while the
// card shows begins play and sends nobody, and the next one sends the crew.
TEST_F(WholeGame, TheTutorialsCardIsClosedByATapAndTheLootTakesTheNext) {
    StartGame();
    m_hand.Expect(
        "the card", [] { return GameController::Instance() && Phase() == EGamePhaseState::Guide; }, 30);
    const FireController& launcher = *Hub().m_fireController;
    const Ref<BootyStruct> piece = Hub().m_bootyController->m_bootys.front();
    const auto where = [&] { return Vec2(Camera::Main()->WorldToScreenPoint(OnGround(Where(*piece)))); };

    m_hand.Tap(where());
    m_hand.Expect(
        "play to begin", [] { return Phase() == EGamePhaseState::Gaming; }, 2);
    m_hand.Wait(1);
    EXPECT_EQ(launcher.m_currentPeopleCount, launcher.m_maxPeopleCount) << "the tap only closed the card";

    m_hand.Tap(where());
    m_hand.Wait(1);
    EXPECT_LT(launcher.m_currentPeopleCount, launcher.m_maxPeopleCount);
}

} // namespace
} // namespace playtest
