#pragma once

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "gameplay/level/GameController.h"
#include "player/GameSaver.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Raid.h"
#include "support/GameTest.h"

namespace playtest {

/// The real game in one of the campaign's levels. A test may arrange the player's progress; from then on it acts by
/// touch, and no error may be logged.
class WholeGame : public support::GameTest, private Device {
protected:
    using Choice = std::function<bool(const Sighting&)>;

    WholeGame() { Screen::SetSize(540, 960); }
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    /// Up to the between-level screen, with the tutorial done and a crew of that size.
    void Open(int level, int crew);
    /// From the between-level screen until the car drives.
    void Start();
    /// Begins the level anew, with what has been collected so far, and starts it.
    void Replay();
    /// Sends robbers to the pieces in view that `choice` takes, until `done` holds; false when the run ends first.
    [[nodiscard]] bool RobUntil(const Choice& choice, const Hand::Condition& done);

    static bool Anything(const Sighting&) { return true; }
    static bool Nothing(const Sighting&) { return false; }
    static game::ObjPlayer& Player() { return game::GameSaver::Instance().Recoder; }
    static game::EGamePhaseState Phase() { return game::Hub().m_phaseController.CurrentPhase(); }
    static Vec3 Where(const Component& component) { return component.GetTransform().Position(); }

    Hand m_hand{*this, 1};
    Bot m_bot{*this, 1};
    std::function<void()> m_afterEachFrame = [] {};

private:
    void RunFrame() override;
    void Press(Vec2 point) override { InputFeed::Press(point); }
    void Release() override { InputFeed::Release(); }
};

} // namespace playtest
