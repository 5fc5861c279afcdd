#pragma once

#include "framework/events/EventManager.h"
#include "framework/events/EventRecords.h"
#include "player/GameSaver.h"
#include "playtest/VisibleUi.h"
#include "support/CanvasTest.h"

namespace game {

/// The game's own screens under a finger. No test of them may log an error.
class ScreenTest : public support::CanvasTest {
protected:
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0) << Logged(); }

    static ObjPlayer& Player() { return GameSaver::Instance().Recoder; }
    static ObjBag& Bag() { return Player().m_bag; }

    static void OpenPopup(EPopoutType type) {
        GameSystem::EventMgr()->TriggerEvent(ShowPopoutArgs(type));
        RunSeconds(0.5);
    }
    /// Clicks, and lets whatever then moves come to rest.
    static void Press(std::string_view name) {
        Click(name);
        RunSeconds(0.6);
    }
    static bool CanPress(std::string_view name) { return std::ranges::count(playtest::ReachableButtons(), name) > 0; }
    static bool Shows(std::string_view text) { return std::ranges::count(playtest::VisibleTexts(), text) > 0; }
};

} // namespace game
