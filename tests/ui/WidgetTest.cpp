/*
 * Builds small scenes from text, one for each widget, and drives them by clicks, direct calls and
 * the passing of time. Most widgets report through callbacks, so the tests collect what they hear
 * in a list or a string and compare the whole sequence, which catches reports that are missing,
 * doubled or out of order. Where objects are replaced, some frames are run before the children are
 * counted. Several tests feed a widget incomplete or impossible input and check what it logs and
 * what it leaves untouched.
 */
#include "playtest/VisibleUi.h"
#include "support/CanvasTest.h"
#include "ui/widgets/VormiAnimation.h"
#include "ui/widgets/VormiLanguage.h"
#include "ui/widgets/VormiLoading.h"
#include "ui/widgets/VormiPolygon.h"
#include "ui/widgets/VormiPopupFrame.h"
#include "ui/widgets/VormiRollingNumber.h"
#include "ui/widgets/VormiScrollGrid.h"
#include "ui/widgets/VormiSwitch.h"
#include "ui/widgets/VormiTab.h"

namespace game {
namespace {

using playtest::VisibleTexts;
using testing::ElementsAre;
using testing::HasSubstr;
using Names = std::vector<std::string>;

// Renames its own object to its data, so a test can click a tab by the text it was given.
class NamedTab final : public VormiTabItem {
    void FillData(const DataList& data, int index) override { Owner().SetName(data.At<std::string>(index)); }
};

// Writes its data as text, so the visible texts show which rows a list holds and in what order.
class NamedCell final : public VormiScrollGridItem {
    void FillData(const DataList& datas, int index) override {
        GetComponent<TextEx>()->SetText(datas.At<std::string>(index));
    }
};

class Widgets : public support::CanvasTest {
protected:
    Widgets() {
        // The scene text names these types, so they are registered before a test loads any.
        RegisterComponents<NamedTab, NamedCell>();
        StartSystems();
    }
};

TEST_F(Widgets, OneWithoutItsComponentSaysSoAndDisablesItself) {
    Show(" [{name: Bare, Button: {}, VormiButton: {}}]");
    EXPECT_THAT(Logged(), HasSubstr("Prefab VormiBase - Button not have this component!"));
    // The widget switches itself off even though it did find its button, so one missing part is
    // enough.
    EXPECT_FALSE(The<VormiButton>("Bare").Enabled());
    EXPECT_TRUE(The<VormiButton>("Bare").m_button);
}

TEST_F(Widgets, AFullScreenCanvasStretchesOverItsParent) {
    // Both the offset and the zero size must be overridden for the sheet to cover the 540 by 960
    // screen from its corner.
    Show(" [{name: Sheet, RectTransform: {anchor: topLeft, position: [30, -50], size: 0}, Canvas: {}, VormiCanvas: "
         "{fullScreen: true}}]");
    EXPECT_LT(glm::length(ScreenRect("Sheet").min), 0.01f);
    EXPECT_LT(glm::distance(ScreenRect("Sheet").Size(), Vec2(540, 960)), 0.01f);
}

TEST_F(Widgets, AnImageTakesSpritesByNameOrPath) {
    Show(" [{template: ui/Icon}]");
    VormiImage& icon = The<VormiImage>("Icon");
    // The sheet and the sprite can be given apart or joined by #. The file extension is dropped in
    // both forms, so loot.png finds the sprite named loot.
    icon.CreateSprite("icons/items", "loot.png");
    // A refused call returns false and keeps the sprite that was there.
    EXPECT_FALSE(icon.CreateSprite(""));
    EXPECT_EQ(icon.m_image->GetSprite()->Name(), "loot");
    EXPECT_TRUE(icon.CreateSprite("icons/ui#gem.png"));
    EXPECT_EQ(icon.m_image->GetSprite()->Name(), "gem");

    // A sheet that does not exist clears the image instead, so no outdated picture stays on
    // screen.
    icon.CreateSprite("icons/none", "loot");
    EXPECT_FALSE(icon.m_image->GetSprite());
    EXPECT_EQ(Log::ErrorCount(), 2);
}

TEST_F(Widgets, ATabStripSelectsOneTabAndIgnoresStrangers) {
    // Sample is a child placed in the strip beforehand. It must give way to the real tabs, which
    // is why the count below is 3 and not 4.
    Show(R"(
      - {name: Strip, GridLayoutGroup: {}, VormiTab: {tabRoot: ., tabPrefab: Pattern}, children: [{name: Sample}]}
      - template: ui/Button
        name: Pattern
        active: false
        NamedTab: {button: ., selectHighLight: Glow}
        children: [{template: ui/Icon, name: Glow}])");
    VormiTab& strip = The<VormiTab>("Strip");
    std::vector<int> switches;
    strip.onSwitch = [&](int index) { switches.push_back(index); };
    const auto isLit = [](std::string_view tab) {
        return Object(tab).GetTransform().Find("Glow")->Owner().ActiveSelf();
    };
    strip.SetTabs(Names{"a", "b", "c"});
    RunFrames();
    EXPECT_EQ(strip.GetTransform().ChildCount(), 3);
    // Filling the strip selects nothing; a tab lights up only once an index is set or a tab is
    // clicked.
    EXPECT_FALSE(isLit("a"));

    strip.SetIndex(0);
    Click("c");
    // Of these five steps only two switch tabs: index 0 and the first click on c. The second click
    // hits the tab already selected, index 3 is past the last of three tabs, and Pattern does not
    // belong to the strip.
    Click("c");
    strip.SetIndex(3);
    strip.Switch(The<NamedTab>("Pattern"));
    EXPECT_THAT(switches, ElementsAre(0, 2));
    EXPECT_TRUE(isLit("c") && !isLit("a"));
    strip.SetTabs(Names{"d"});
    // New tabs drop the old selection, since index 2 would point past the single tab that is left.
    EXPECT_EQ(strip.Index(), -1);
}

TEST_F(Widgets, AListReplacesItsCells) {
    // Each cell is wrapped in a copy of the background, so the path below Cells is Card/Cell.
    Show(R"(
      - {template: ui/ScrollView, VormiScrollGrid: {grid: Cells, prefab: Cell, prefabBg: templates/ui/Card}}
      - {name: Patterns, active: false, children: [{name: Cell, TextEx: {}, NamedCell: {}}]})");
    VormiScrollGrid& list = The<VormiScrollGrid>("ScrollView");
    list.CreateChildren(Names{"1", "2", "3"});
    // The second call replaces the first three rows and does not add to them.
    list.CreateChildren(Names{"4", "5"});
    RunFrames();
    EXPECT_THAT(VisibleTexts(), ElementsAre("4", "5"));
    EXPECT_TRUE(Object("Cells").GetTransform().Find("Card/Cell"));
}

TEST_F(Widgets, ASwitchReportsEverySetting) {
    Show(" [{template: ui/Switch}]");
    std::vector<bool> values;
    The<VormiSwitch>("Switch").onValueChange = [&](bool value) { values.push_back(value); };
    // A value set from code is reported just like a click, so a listener that sets the switch
    // itself would hear its own change.
    The<VormiSwitch>("Switch").SetValue(false);
    Click("Switch");
    EXPECT_THAT(values, ElementsAre(false, true));
    EXPECT_TRUE(Object("Lit").ActiveSelf() && !Object("Unlit").ActiveSelf());
}

TEST_F(Widgets, AButtonHidesShowsOrFlipsAnObject) {
    Show(" [{template: ui/Button}, {name: Target}]");
    VormiButton& button = The<VormiButton>("Button");
    GameObject& target = Object("Target");
    button.OnClicked_Hide(target);
    EXPECT_FALSE(target.ActiveSelf());
    button.OnClicked_Toggle(target);
    EXPECT_TRUE(target.ActiveSelf());
    // Showing an object that is already shown changes nothing, so the toggle that follows hides
    // it. Show is not a second toggle.
    button.OnClicked_Show(target);
    EXPECT_TRUE(target.ActiveSelf());
    button.OnClicked_Toggle(target);
    EXPECT_FALSE(target.ActiveSelf());
}

TEST_F(Widgets, TheLanguagePickerSwitchesAtOnceAndCloses) {
    Show(" [{template: ui/LanguagePicker, RectTransform: {anchor: center}}]");
    // Follows the whole chain at each call, because the sprite is exchanged when the language
    // changes. Its name is language_ and the name of the enumerator.
    const auto badge = [] { return The<UICurLanguageButton>("languageButton").m_icon->m_image->GetSprite()->Name(); };
    EXPECT_EQ(badge(), "language_ENGLISH");
    EXPECT_FALSE(Object("Languages").ActiveSelf());

    Click("languageButton");
    ASSERT_TRUE(Object("Languages").ActiveSelf());
    Click("simplifiedButton");
    EXPECT_EQ(VormiTextLocalization::Language(), LANGUAGE::SIMPLIFIED_CHINESE);
    EXPECT_FALSE(Object("Languages").ActiveSelf());
    EXPECT_EQ(badge(), "language_SIMPLIFIED_CHINESE");
    // The first click opens the list and the second closes it without a choice.
    Click("languageButton");
    Click("languageButton");
    EXPECT_FALSE(Object("Languages").ActiveSelf());
}

TEST_F(Widgets, ALanguagePickerWithAMissingButtonWiresNothing) {
    // The tilde is a null in the middle of the list, with a valid button on either side.
    Show(R"( [{template: ui/LanguagePicker, RectTransform: {anchor: center},
              VormiLanguage: {languageBtns: [englishButton, ~, traditionalButton]}}])");
    EXPECT_THAT(Logged(), HasSubstr("isComponentValid VormiLogic - Language's component invalid!"));
    // The picker's own button was not wired either, so the list stays closed.
    Click("languageButton");
    EXPECT_FALSE(Object("Languages").ActiveSelf());
    // The buttons are handled in order up to the null: the first already knows its picker, the
    // third was never reached.
    EXPECT_EQ(The<UILanguageButton>("englishButton").m_vormiLanguage.Get(), &The<VormiLanguage>("LanguagePicker"));
    EXPECT_FALSE(The<UILanguageButton>("traditionalButton").m_vormiLanguage);
}

TEST_F(Widgets, AFrameComesAndGoesWithItsClip) {
    Show(" [{template: ui/PopupFrame, with: {title: Bag}}]");
    VormiPopupFrame& frame = The<VormiPopupFrame>("PopupFrame");
    std::string heard;
    frame.OnShowAnimCompleted = [&] { heard += "shown "; };
    frame.OnHideAnimCompleted = [&] { heard += "hidden "; };
    // The second round shows that a frame can be used again after it was hidden, with its
    // callbacks still in place.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(frame.Owner().ActiveSelf());
        frame.Show();
        RunSeconds(0.5);
        Click("closeButton");
        // The title is still visible right after the click, because the frame stays active until
        // its hiding clip has ended.
        EXPECT_THAT(VisibleTexts(), ElementsAre("Bag"));
        RunSeconds(0.5);
    }
    EXPECT_EQ(heard, "shown hidden shown hidden ");
}

TEST_F(Widgets, AFrameWithTweensParksItsPanelOffScreen) {
    // Two tweens take the place of clips. The one on Frame brings Panel in and names the event
    // that reports the end of showing; the one on Panel carries it out again.
    Show(R"(
      - name: Frame
        VormiPopupFrame: {animShow: ., animHide: Panel, animGO: Panel}
        TweenAnimation: {track: Panel.position, from: [0, 900, 0], to: 0, event: ShowAnimComplete}
        children: [{name: Panel, TweenAnimation: {track: position, from: 0, to: [0, 900, 0]}}])");
    VormiPopupFrame& frame = The<VormiPopupFrame>("Frame");
    bool shown = false;
    frame.OnShowAnimCompleted = [&] { shown = true; };
    frame.Show();
    RunSeconds(0.5);
    EXPECT_TRUE(shown);
    frame.Hide();
    RunSeconds(0.5);
    EXPECT_FALSE(frame.Owner().ActiveSelf());
    // Both tweens move only y, so the x of -2000 is set by the frame itself once hiding is over.
    EXPECT_EQ(Object("Panel").GetTransform().LocalPosition().x, -2000);
}

TEST_F(Widgets, ABannerShowsEvenATipThatComesBeforeItsFirstFrame) {
    LoadObjects("[{template: ui/Canvas, children: [{template: ui/TitleTips}]}]");
    VormiTitleTips& banner = The<VormiTitleTips>("TitleTips");
    for (const std::string tip : {"1", "2"}) {
        // In the first round no frame has run since the banner was loaded, so the text and the
        // call to show must survive its late start. The second round uses the same banner after it
        // has gone.
        banner.SetTips(tip);
        banner.Show();
        RunSeconds(1);
        EXPECT_THAT(VisibleTexts(), ElementsAre(tip));
        RunSeconds(2);
        EXPECT_FALSE(banner.Owner().ActiveSelf());
    }
}

TEST_F(Widgets, AnAnimationReportsTheEndOfItsDirectionButNotAPause) {
    using enum VormiAnimation::PlayMode;
    Show(R"(
      - name: Player
        CanvasGroup: {}
        Animation: {clips: [Animations/ui/Frame]}
        VormiAnimation: {}
        children: [{name: Panel}])");
    VormiAnimation& player = The<VormiAnimation>("Player");
    std::string heard;
    player.OnForwardFinished = [&] { heard += "forward "; };
    player.OnBackwardFinished = [&] { heard += "backward "; };
    player.Play(Backward);
    RunSeconds(0.2);
    player.Play(Pause);
    // A full second passes in the pause, longer than the clip needs, and nothing may be reported.
    // After Resume the remaining 0.15 seconds are enough, so the paused time did not count.
    RunSeconds(1);
    EXPECT_EQ(heard, "");
    player.Play(Resume);
    RunSeconds(0.15);
    EXPECT_EQ(heard, "backward ");

    player.Play(Forward);
    RunSeconds(1);
    // Brings the alpha to 0 after the forward run and reports no finish of its own.
    player.Play(None);
    EXPECT_EQ(The<CanvasGroup>("Player").Alpha(), 0);
    // A clip name that is not found must not count as a run that finished at once.
    player.Play(Forward, "NoSuchClip");
    RunFrames(2);
    EXPECT_EQ(heard, "backward forward ");
}

TEST_F(Widgets, AnAnimationWithoutItsComponentSaysSoAtEachCall) {
    Show(" [{name: Player, VormiAnimation: {}}]");
    VormiAnimation& player = The<VormiAnimation>("Player");
    EXPECT_THAT(Logged(), HasSubstr("Awake m_animation is null"));
    // The calls share one signature, so a table of member pointers can drive them. Each name is
    // also the start of the message expected from that call.
    const std::pair<std::string_view, void (VormiAnimation::*)(std::string_view)> calls[]{
        {"PlayForward", &VormiAnimation::PlayForward},
        {"PlayBackward", &VormiAnimation::PlayBackward},
        {"Pause", &VormiAnimation::Pause},
        {"Resume", &VormiAnimation::Resume},
        {"Rewind", &VormiAnimation::Rewind}};
    for (const auto& [name, call] : calls) {
        (player.*call)("Frame");
        EXPECT_THAT(Logged(), HasSubstr(std::string(name) + " m_animation is null"));
    }
    // The refused calls must not leave the widget believing that it plays.
    EXPECT_EQ(player.AnimState(), VormiAnimation::AnimationState::None);
}

TEST_F(Widgets, ANumberRollsToItsTarget) {
    struct Case {
        std::string durations;
        float from, to;
        std::vector<float> shown;
    };
    // A roll takes duration / rollingDuration steps: 0.4 / 0.1 gives 4 steps of 5 from 0 to 20.
    // From 3 to 0.5 ten steps would be 0.25 each, but the values move by 1 and the last one stops
    // at the target. If either duration is 0 the number jumps, which also avoids a division by
    // zero. Near 1e9 neighbouring floats lie 64 apart, so a small step would be lost in rounding
    // and the roll would never arrive; it has to jump as well.
    for (const Case& roll : std::vector<Case>{
             {"duration: 0.4, rollingDuration: 0.1", 0, 20, {0, 5, 10, 15, 20}},
             {"duration: 1, rollingDuration: 0.1", 3, 0.5, {3, 2, 1, 0.5}},
             {"duration: 0, rollingDuration: 0.1", 0, 50, {0, 50}},
             {"duration: 1, rollingDuration: 0", 0, 50, {0, 50}},
             {"duration: 9, rollingDuration: 0.1", 1e9, 1e9 + 64, {1e9, 1e9 + 64}},
         }) {
        SCOPED_TRACE(roll.durations);
        const auto number = LoadObjects("[{name: Number, VormiRollingNumber: {" + roll.durations + "}}]")
                                ->GetComponent<VormiRollingNumber>();
        // Set before the callbacks are attached, so the first value collected belongs to the roll.
        number->SetNumber(roll.from);
        std::vector<float> shown;
        int finished = 0;
        number->m_onRollingNumber = [&](float value) { shown.push_back(value); };
        number->m_onRollingFinished = [&] { ++finished; };
        number->UpdateNumber(roll.to);
        RunSeconds(1);
        EXPECT_EQ(shown, roll.shown);
        // Reported exactly once, also where the number jumps.
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(Widgets, ANewRollStartsFromTheTargetOfTheRunningOne) {
    Show(" [{name: Number, VormiRollingNumber: {duration: 0.2, rollingDuration: 0.1}}]");
    VormiRollingNumber& number = The<VormiRollingNumber>("Number");
    std::vector<float> shown;
    number.m_onRollingNumber = [&](float value) { shown.push_back(value); };
    number.UpdateNumber(10);
    // Called while the first roll is still at its start. Each roll has 0.2 / 0.1 = 2 steps, so the
    // first shows 0, 5 and 10 and the second goes on from 10 in steps of 10. The 10 where they
    // meet is shown once.
    number.UpdateNumber(30);
    RunSeconds(1);
    EXPECT_THAT(shown, ElementsAre(0, 5, 10, 20, 30));
}

TEST_F(Widgets, APolygonDrawsWhatItCan) {
    Show(R"(
      - name: Chart
        RectTransform: {size: [200, 300]}
        VormiPolygon: {propertyTxs: [First]}
        children: [{template: ui/Label, name: First}])");
    VormiPolygon& chart = The<VormiPolygon>("Chart");
    chart.DrawPolygon(4);
    chart.SetProperty({5, 2.5}, 10);
    // Values are divided by the maximum: 5 / 10 = 0.5 and 2.5 / 10 = 0.25. The two corners without
    // a value count as full, and the first distance is repeated at the end to close the ring.
    EXPECT_THAT(chart.VerticesDistances, ElementsAre(0.5, 0.25, 1, 1, 0.5));
    // There is one label for two values, so the second value is drawn but not written.
    EXPECT_THAT(VisibleTexts(), ElementsAre("5"));
    // The full radius is 100, half of the shorter side of 200, so the distances 0.5, 0.25, 1 and 1
    // give 50, 25, 100 and 100. Each corner adds four vertices, and the second of them lies on the
    // outline.
    const std::vector<Vec3> corners{{-50, 0, 0}, {0, -25, 0}, {100, 0, 0}, {0, 100, 0}, {-50, 0, 0}};
    ASSERT_EQ(chart.GetMesh().vertices.size(), 4 * corners.size());
    for (size_t i = 0; i < corners.size(); ++i)
        EXPECT_LT(glm::distance(chart.GetMesh().vertices[4 * i + 1].position, corners[i]), 0.01f);

    // Fewer than three sides make no polygon, and 0 would divide the circle by zero. Three values
    // are more than any of these has corners, so the extra ones must be ignored without reading or
    // writing past the end.
    for (const int sides : {-1, 0, 1, 2}) {
        chart.DrawPolygon(sides, {});
        chart.SetProperty({1, 2, 3});
        for (const FlatVertex& vertex : chart.GetMesh().vertices)
            EXPECT_TRUE(IsFinite(vertex.position));
    }
}

TEST_F(Widgets, TheLoadingBarFollowsTheFirstLoader) {
    Show(" [{template: ui/ProgressBar, with: {value: 0.5}, VormiLoading: {slider: .}}]");
    // The widget overrides the 0.5 given in the scene, so the bar does not start half full.
    EXPECT_EQ(The<Slider>("ProgressBar").GetValue(), 0);
    // The manager is created after the bar, which therefore has to pick up a loader that did not
    // exist when it started.
    const Ref<LoaderManager> manager = GameObject::Create("Manager")->AddComponent<LoaderManager>();
    manager->CreateLoader("ReStart", ELoadSceneMode::Additive, true, false);
    EXPECT_TRUE(RunUntil([] { return The<Slider>("ProgressBar").GetValue() >= 0.9f; }, 1));
}

} // namespace
} // namespace game
