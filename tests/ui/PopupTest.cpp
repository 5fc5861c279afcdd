/*
 * Drives the popup manager through the events the game itself sends, then checks the parts around
 * it: tips, event-bound screens, template screens and list entries. The fixture gives four popup
 * types one plain prefab with no closing animation, so opening and closing happen inside the call
 * and the order of the queue can be read without running frames. Tests that need an animation, a
 * failure or a missing record change the manager's records first and then send their requests.
 */
#include "engine/scene/Scenes.h"
#include "framework/helpers/VE3Zuduze.h"
#include "framework/systems/CommonToolManager.h"
#include "playtest/VisibleUi.h"
#include "support/CanvasTest.h"
#include "ui/popups/CommonText.h"
#include "ui/popups/PopoutBase.h"
#include "ui/popups/PopoutMgr.h"
#include "ui/popups/UIPrefab.h"
#include "ui/popups/UISceneManager.h"

namespace game {
namespace {

using enum EPopoutType;
using testing::ElementsAre;

// Throws from the hook that runs as showing starts, so the manager is left with a popup that
// exists but never finished opening.
class FailingPopout final : public PopoutBase {
    void OnStartShowPopout(const IEvent&) override { throw std::runtime_error("no stock"); }
};

// Calls Hide from inside the hook that ends its own showing, so the manager must cope with a close
// while it is still opening.
class FleetingPopout final : public PopoutBase {
    void OnEndShowPopout() override { Hide(); }
};

class Popups : public support::CanvasTest {
protected:
    Popups() {
        // The types are registered here because prefab text names components by class name, as the
        // broken prefabs do later.
        RegisterComponents<FailingPopout, FleetingPopout>();
        // Must come before Records(), which reaches the manager through the running tool system.
        StartSystems();
        Records().m_bag.m_prefab = Records().m_shop.m_prefab = Records().m_mission.m_prefab =
            Records().m_officeInfo.m_prefab = LoadObjects("[{name: Plain, PopoutBase: {}}]");
    }

    static PopoutMgr& Manager() { return *GameSystem::ToolSys()->m_popoutMgr; }
    static PopoutResources& Records() { return *Manager().m_popoutResources; }
    static void Request(std::initializer_list<EPopoutType> types) {
        for (const EPopoutType type : types)
            GameSystem::EventMgr()->TriggerEvent(ShowPopoutArgs(type));
    }
    /// Closes exclusive popups for as long as there is one.
    static std::vector<EPopoutType> CloseInTurn() {
        std::vector<EPopoutType> closed;
        const std::array types{Bag, Shop, Mission};
        const auto isShowing = [](EPopoutType type) { return Manager().PopoutIsShowing(type); };
        // No frame runs between the calls, so Hide must close the popup and open the next one in
        // the queue before it returns. If the next one opened later, the loop would end early and
        // the list would be too short.
        while (std::ranges::any_of(types, isShowing)) {
            closed.push_back(*std::ranges::find_if(types, isShowing));
            Manager().GetShowingPopout(closed.back())->Hide();
        }
        return closed;
    }
};

TEST_F(Popups, ExclusiveOnesWaitTheirTurnAndOnlyTheOpenKindIsDropped) {
    // Six requests give five popups. The second Bag is dropped because a Bag is open at that
    // moment, while the repeated Shops are kept because Shop is still waiting then.
    Request({Bag, Bag, Shop, Shop, Mission, Shop});
    EXPECT_FALSE(Manager().PopoutIsShowing(Shop));
    EXPECT_THAT(CloseInTurn(), ElementsAre(Bag, Shop, Shop, Mission, Shop));
}

TEST_F(Popups, StackingOnesOpenAtOnceAndCloseOneByOne) {
    Request({Bag, OfficeInfo, OfficeInfo});
    // Two popups of the same type are open at once. Hiding one must leave the other to be found,
    // and the Bag beneath must survive both.
    for (int open = 2; open > 0; --open) {
        ASSERT_TRUE(Manager().PopoutIsShowing(OfficeInfo));
        Manager().GetShowingPopout(OfficeInfo)->Hide();
    }
    EXPECT_FALSE(Manager().PopoutIsShowing(OfficeInfo));
    EXPECT_TRUE(Manager().PopoutIsShowing(Bag));
}

TEST_F(Popups, OneThatCannotBeMadeOrIsGoneAtOnceDoesNotHoldUpTheRest) {
    // The three prefabs break at different points: Graphic names no popup class, FailingPopout
    // throws while it starts, and FleetingPopout closes as soon as it has opened.
    for (const std::string broken : {"Graphic", "FailingPopout", "FleetingPopout"}) {
        SCOPED_TRACE(broken);
        Records().m_debug.m_prefab = LoadObjects("[{name: Broken, " + broken + ": {}}]");
        // The broken type comes once with nothing open and once between Bag and Shop. Shop gets
        // its turn only if the failure in front of it passes the queue on.
        Request({Debug, Bag, Debug, Shop});
        EXPECT_THAT(CloseInTurn(), ElementsAre(Bag, Shop));
        // Gives deferred destruction time to finish, so the count shows whether a broken popup
        // left an object behind.
        RunFrames();
        EXPECT_EQ(GameObject::Find("Lower")->GetTransform().ChildCount(), 0);
    }
}

TEST_F(Popups, TypesWithoutARecordAreRefused) {
    Records().m_unlockNewLevel_NoUpgrade.m_prefab = Records().m_bag.m_prefab;
    Request({None, EPopoutType(6), UnlockNewBooty_NoUpgrade, EPopoutType(23), HouseInfo, Bag});
    // Four of the six requests log an error, and Bag, the last one, still opens after them.
    EXPECT_EQ(Log::ErrorCount(), 4);
    EXPECT_THAT(CloseInTurn(), ElementsAre(Bag));
}

TEST_F(Popups, AButtonOpensOneThatCanBeClosedOnceItHasSprungIn) {
    Records().m_shop.m_prefab =
        LoadObjects("[{template: ui/Popup, PopoutBase: {closeBtn: closeButton, clickCloseMask: closeMask, anim: .}}]");
    Show(" [{template: ui/Button, name: shopButton, PopoutButton: {popoutType: Shop}}]");
    for (const std::string closer : {"closeButton", "closeMask"}) {
        // Created anew in each round, so it counts only the closing done by that round's closer.
        const support::EventLog hidden{EEventType::HidePopout};
        Click("shopButton");
        // This tap lands on the mask while the popup is still springing in and must not close it.
        // The later tap at the middle of the 540 by 960 screen must not close it either.
        Tap({5, 5});
        RunSeconds(1);
        Tap({270, 480});
        EXPECT_THAT(playtest::ReachableButtons(), ElementsAre("closeMask", "closeButton"));
        Click(closer);
        // The event follows the closing animation: nothing right after the click, exactly one 0.3
        // seconds later.
        EXPECT_TRUE(hidden.Events().empty());
        RunSeconds(0.3);
        EXPECT_EQ(hidden.Events().size(), 1u);
        EXPECT_THAT(playtest::ReachableButtons(), ElementsAre("shopButton"));
    }
}

TEST_F(Popups, ATipShowsItsTextOverAUsableScreenAndGoesByItself) {
    Show(" [{template: ui/Button, RectTransform: {position: [0, 380]}}]");
    VE3Zuduze::ShowTips("正在加载");
    RunSeconds(1);
    // The Chinese text passed in comes out in the current language.
    EXPECT_THAT(playtest::VisibleTexts(), ElementsAre("Loading"));
    Click("Button");
    RunSeconds(2);
    EXPECT_FALSE(Manager().PopoutIsShowing(Tips));
}

class BagScreen final : public UIBase {
public:
    // Static, so the count can still be read after the screen has been destroyed.
    static inline int shown = 0;

private:
    EventMap GetUIEventMap() override {
        return {{EEventType::Bag_Show, {this, &UIBase::Show}}, {EEventType::Bag_Hide, {this, &UIBase::Hide}}};
    }
    void OnShowed(const IEvent&) override { ++shown; }
};

TEST_F(Popups, AScreenListensForAsLongAsItExists) {
    RegisterComponents<BagScreen>();
    // Only the child Page is switched on and off. The Screen object stays active and so can hear
    // the event that shows it.
    Show(" [{name: Screen, BagScreen: {uiObj: Page}, children: [{name: Page, active: false}]}]");
    GameSystem::EventMgr()->TriggerEvent(GameEvent(EEventType::Bag_Show));
    EXPECT_TRUE(The<BagScreen>("Screen").IsShow());
    GameSystem::EventMgr()->TriggerEvent(GameEvent(EEventType::Bag_Hide));
    EXPECT_FALSE(Object("Page").ActiveSelf());

    DestroyNow(Object("Screen"));
    // The handler was bound to the destroyed screen, so it must be gone by now. A count of 1 shows
    // that this second event reached nobody.
    GameSystem::EventMgr()->TriggerEvent(GameEvent(EEventType::Bag_Show));
    EXPECT_EQ(BagScreen::shown, 1);
}

TEST_F(Popups, AScreenFromATemplateOutlivesScenesAndIsUnloadedUnlessReleased) {
    UISceneManager& screens = UISceneManager::Instance();
    const Ref<UIBase> released = screens.LoadUIPrefab<UIBase>("templates/system/Currency");
    const Ref<UIBase> plain = screens.LoadUIPrefab<UIBase>("templates/system/Currency");
    EXPECT_THAT(Scenes::Persistent().Roots(), testing::Contains(plain->SceneObject()));

    released->Release();
    // The three cases are a screen that was released, one that was not, and a null reference,
    // which must pass without an error.
    for (const Ref<UIBase>& screen : {released, plain, Ref<UIBase>()})
        screens.UnLoadUIPrefab(screen);
    // The references are tested after a few frames, once the unloaded object is really gone.
    RunFrames();
    EXPECT_TRUE(released);
    EXPECT_FALSE(plain);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

class ListEntry final : public UIPrefab {
public:
    std::string shown;

private:
    void SetData_Inherit(const DataList& datas, int index) override {
        // The scroll view's name is added only if m_sr is already set, so the text itself proves
        // that the lookup came before the data.
        shown = datas.At<std::string>(index) + (m_sr ? " in " + m_sr->Owner().Name() : "");
    }
};

TEST_F(Popups, AListEntryFindsItsScrollViewBeforeItTakesItsData) {
    RegisterComponents<ListEntry>();
    // Entry sits three levels below List, so the search has to climb past Cells and Viewport.
    // Loose has no scroll view above it and must still take its data.
    Show(" [{name: List, ScrollRect: {content: Cells}, children: [{name: Viewport, children: [{name: Cells, "
         "RectTransform: {}, children: [{name: Entry, ListEntry: {}}]}]}]}, {name: Loose, ListEntry: {}}]");
    const DataList rows(std::vector<std::string>{"a", "b"});
    The<ListEntry>("Entry").SetData(rows, 1);
    The<ListEntry>("Loose").SetData(rows, 0);
    EXPECT_EQ(The<ListEntry>("Entry").shown, "b in List");
    EXPECT_EQ(The<ListEntry>("Loose").shown, "a");
}

TEST(CommonText, IsTheNameOfTheValue) {
    EXPECT_EQ(CommonText::GetText(ECommonText::是), "是");
    EXPECT_EQ(CommonText::GetText(ECommonText::否), "否");
}

} // namespace
} // namespace game
