/*
 * Drives the debug popup through its buttons and input fields, then reads the effect from the
 * player's debug data, the bag, the visible texts and the level data. Both fixtures turn developer
 * mode on before they start a level. The first opens the popup in its constructor, so its tests
 * begin with it open; the second leaves that to the test, which must first wait for the start
 * screen.
 */
#include "ScreenTest.h"

#include "engine/core/Application.h"
#include "engine/ui/controls/InputField.h"
#include "gameplay/level/GameController.h"
#include "ui/text/VormiTextLocalization.h"

namespace game {
namespace {

/// Opened on the home screen, where no level is running.
class DebugPopup : public ScreenTest {
protected:
    DebugPopup() {
        Application::SetDeveloper(true);
        StartLevel(kNoLevel);
        RunSeconds(0.5);
        Press("debugButton");
    }

    static ObjDebugData& Tuning() { return Player().m_debugData; }

    static constexpr int kNoLevel = 1;
};

TEST_F(DebugPopup, WritesItsValuesWhenItIsClosed) {
    Press("debugToggle");
    The<InputField>("carrySpeedInput").SetText("7.5");
    Tuning().m_bossCarryCD = 0.5f;
    Press("BossRest/lessButton");
    Press("addGoldButton");
    EXPECT_EQ(Tuning().m_bossCarryCD, 0);
    EXPECT_EQ(Bag().GetItemCount(EItemId::Gold), 1e8);
    // The flag reads false while the popup is open and true once it has closed.
    EXPECT_FALSE(Tuning().m_openDebugFunc);

    Press("closeButton");
    EXPECT_TRUE(Tuning().m_openDebugFunc);
    EXPECT_EQ(Tuning().m_robberTransportSpeed, 7.5f);
}

TEST_F(DebugPopup, IgnoresWhatIsNoAmount) {
    Tuning().m_carSpeed_fullPeople = 3;
    // Besides plain rubbish, the list holds texts that common number parsers do accept, such as
    // "nan" and "inf", and 1e999, which overflows a double.
    for (const char* text : {"", "fast", "-1", "nan", "inf", "1e999"}) {
        SCOPED_TRACE(text);
        The<InputField>("goldInput").SetText(text);
        The<InputField>("fullCarSpeedInput").SetText(text);
        Press("addGoldButton");
        Press("closeButton");
        EXPECT_EQ(Bag().GetItemCount(EItemId::Gold), 0);
        EXPECT_EQ(Tuning().m_carSpeed_fullPeople, 3);
        // The round closed the popup, so it has to be opened again for the next text.
        Press("debugButton");
    }
}

TEST_F(DebugPopup, SwitchesTheLanguageBackAndForth) {
    Press("chineseToggle");
    EXPECT_TRUE(Shows("调试"));
    Press("englishToggle");
    EXPECT_TRUE(Shows("Debug"));
}

TEST_F(DebugPopup, JumpsToALevel) {
    Press("levelList");
    // Options count from 0, so option1 is the second level, 1020100.
    Press("option1");
    ASSERT_TRUE(RunUntil([] { return CanPress("startButton"); }));
    EXPECT_EQ(Hub().m_levelData->m_chapterId, 1020100);
}

/// Opened on the screen before a run of Daisy Lane, the second level of the list.
class DebugPopupInALevel : public ScreenTest {
protected:
    DebugPopupInALevel() {
        Application::SetDeveloper(true);
        StartLevel(kDaisyLane);
    }

    static constexpr int kDaisyLane = 1020100;
};

TEST_F(DebugPopupInALevel, StartsTheRunningLevelAgain) {
    ASSERT_TRUE(RunUntil([] { return CanPress("debugButton"); }));
    const Ref<GameController> first = GameController::Instance();
    Press("debugButton");
    Press("levelList");
    Press("option1");
    EXPECT_FALSE(CanPress("closeButton")) << "the popup closes";
    // The old reference turns false once its controller is gone. Without that half, the start
    // button of the old level could end the wait at once.
    ASSERT_TRUE(RunUntil([&] { return !first && CanPress("startButton"); }));
    EXPECT_EQ(Hub().m_levelData->m_chapterId, kDaisyLane);
}

} // namespace
} // namespace game
