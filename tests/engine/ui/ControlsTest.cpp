/*
 * Drives the UI controls as a player would, with taps, drags, typed text and the scroll wheel, and
 * checks values, events and what can be seen. A test shows a canvas described in YAML, finds
 * controls by object name and feeds input. Frames have to run for input to take effect, and a drag
 * stays pressed until it is released, so the state in between can be checked. Screen positions
 * count from the bottom left.
 */
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "playtest/VisibleUi.h"
#include "support/CanvasTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle{270, 480};

class Controls : public support::CanvasTest {
protected:
    Controls() { StartSystems(); }

    void CountClicks(std::string_view name) {
        The<Button>(name).OnClick().Add([this] { ++m_clicks; });
    }
    // The text gets a frame of its own before the keys, and each key gets another, so edits happen
    // in the order written.
    static void Type(std::string_view text, std::initializer_list<EKeyCode> keys = {}) {
        InputFeed::Text(text);
        RunFrames();
        for (const EKeyCode key : keys) {
            InputFeed::Key(key);
            RunFrames();
        }
    }

    int m_clicks = 0;
};

class Touched final : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IDragHandler {
public:
    void OnPointerDown(const PointerEventData&) override { heard += "down "; }
    void OnPointerUp(const PointerEventData&) override { heard += "up "; }
    void OnPointerClick(const PointerEventData&) override { heard += "click "; }
    void OnDrag(const PointerEventData& event) override { dragged += event.delta; }

    std::string heard;
    Vec2 dragged{0};
};

TEST_F(Controls, AButtonGivesUnderTheFingerAndClicksOnlyWhenReleasedOnIt) {
    Show("\n      - {template: ui/Button}");
    CountClicks("Button");
    // The finger is still down after this, far from the button. The squeeze is checked before the
    // release, which must not count as a click.
    Drag(kMiddle, {270, 100});
    EXPECT_LT(The<Button>("Button").Squeeze(), 0.95f);
    Release();
    RunSeconds(0.5);
    EXPECT_EQ(The<Button>("Button").Squeeze(), 1);
    EXPECT_EQ(m_clicks, 0);

    // The very edge, which the squeezed picture has left.
    Drag({172, 480}, {171, 480});
    // The press shrinks the picture away from under the finger, so the click counts only if hits
    // are tested against the unsqueezed shape.
    Release();
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Controls, WhatStopsAClick) {
    const std::string button = "[{template: ui/Button}]";
    // Each entry pairs the objects on the canvas with the clicks expected from one tap in the
    // middle. The window is 9 wide and 40 off centre, so its mask cuts the button away there. A
    // shade on top swallows the tap, a panel and a label let it through, and a group with alpha 0
    // is invisible but still clickable.
    for (const auto& [children, clicks] : std::map<std::string, int>{
             {"[{template: ui/Button, Button: {interactable: false}}]", 0},
             {"[{name: Group, CanvasGroup: {interactable: false}, children: " + button + "}]", 0},
             {"[{name: Group, CanvasGroup: {blocksRaycasts: false}, children: " + button + "}]", 0},
             {"[{name: Window, RectTransform: {size: 9, position: 40}, RectMask: {}, children: " + button + "}]", 0},
             {"[{name: Flat, scale: 0, children: " + button + "}]", 0},
             {"[{template: ui/Button}, {template: ui/Shade}]", 0},
             {"[{template: ui/Button}, {template: ui/Panel}, {template: ui/Label}]", 1},
             {"[{name: Group, CanvasGroup: {alpha: 0}, children: " + button + "}]", 1},
         }) {
        SCOPED_TRACE(children);
        Show(' ' + children);
        m_clicks = 0;
        CountClicks("Button");
        Tap(kMiddle);
        EXPECT_EQ(m_clicks, clicks);
        DestroyNow(Object("Canvas"));
    }
}

TEST_F(Controls, TheHigherCanvasGetsThePointerAndAButtonMayDestroyItself) {
    LoadObjects("[{template: ui/Canvas, name: Top, with: {order: 2}, children: [{template: ui/Button, name: Upper}]}]");
    Show(" [{template: ui/Button}]");
    CountClicks("Button");
    // The handler destroys the canvas of the very button that is calling it. The first tap must
    // survive that, and the second then reaches the button below.
    The<Button>("Upper").OnClick().Add([] { DestroyNow(Object("Top")); });
    Tap(kMiddle);
    EXPECT_EQ(m_clicks, 0);
    Tap(kMiddle);
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Controls, ThePointerReachesCollidersThroughARaycasterUnlessTheUiIsInTheWay) {
    LoadObjects(R"(
      - {name: Eye, position: [0, 0, -10], Camera: {}, PhysicsRaycaster: {}}
      - {name: Crate, children: [{name: Shape, BoxCollider: {size: 2}}]})");
    // The collider sits on the child and the listener on the parent, so events have to travel up
    // from the object that was hit.
    const Ref<Touched> crate = Object("Crate").AddComponent<Touched>();
    Tap(kMiddle);
    Tap({5, 5});
    EXPECT_EQ(crate->heard, "down up click ");
    Drag(kMiddle, {270, 880});
    Release();
    EXPECT_EQ(crate->dragged, Vec2(0, 400));

    Show(" [{template: ui/Shade}]");
    Tap(kMiddle);
    // The drag added a press and a release but no click, since it ended off the crate. The tap on
    // the shade added nothing.
    EXPECT_EQ(crate->heard, "down up click down up ");
}

TEST_F(Controls, AGroupKeepsOneToggleOn) {
    Show(R"(
      - name: Group
        ToggleGroup: {}
        GridLayoutGroup: {cellSize: 200}
        children:
          - {template: ui/Toggle, name: A, Toggle: {group: Group, isOn: true}}
          - {template: ui/Toggle, name: B, Toggle: {group: Group}})");
    std::vector<bool> changes;
    The<Toggle>("A").OnValueChanged().Add([&](bool on) { changes.push_back(on); });
    Click("B");
    // A second click would switch a lone toggle off; in the group B has to stay on, and A hears of
    // one change in all.
    Click("B");
    EXPECT_TRUE(The<Toggle>("B").IsOn());
    EXPECT_THAT(changes, ElementsAre(false));
    EXPECT_FALSE(Object("A").GetTransform().Find("Box/Check")->Owner().ActiveSelf());
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
    Show(" [{template: ui/Slider, Slider: {minValue: 10, maxValue: 20}}]");
    Slider& slider = The<Slider>("Slider");
    Tap(kMiddle);
    EXPECT_NEAR(slider.GetValue(), 15, 0.01);
    EXPECT_NEAR(ScreenRect("Fill").max.x, 270, 0.1);
    EXPECT_NEAR(ScreenRect("Knob").Center().x, 270, 0.1);
    Drag(kMiddle, {539, 100});
    EXPECT_EQ(slider.GetValue(), 20);
    // Not a number cannot be clamped by ordinary comparisons, so it needs a defined result: the
    // minimum.
    slider.SetValue(NAN);
    EXPECT_EQ(slider.GetValue(), 10);
}

TEST_F(Controls, AnInputFieldEditsByCharacterWhileItHasTheFocus) {
    Show(" [{template: ui/Input}]");
    InputField& field = The<InputField>("Input");
    std::vector<std::string> ended;
    field.OnEndEdit().Add([&](const std::string& text) { ended.push_back(text); });
    Type("lost");
    Click("Input");
    // Left puts the caret before b and Backspace removes the whole character 币, not one of its
    // bytes, leaving a金b. The next line makes that a金!b, and Home with Delete takes the a.
    Type("a金币b", {EKeyCode::LeftArrow, EKeyCode::Backspace});
    Type("!", {EKeyCode::Home, EKeyCode::Delete, EKeyCode::End});
    EXPECT_EQ(field.Text(), "金!b");
    EXPECT_FALSE(Object("Placeholder").ActiveSelf());

    Type(std::string(60, 'w'));
    // The text is now far wider than the field, so it must have scrolled to keep the caret in
    // view. The pixel's colour shows that the caret is really drawn there.
    const glm::ivec2 caret = ScreenRect("Caret").Center();
    EXPECT_TRUE(ScreenRect("View").Contains(caret));
    EXPECT_EQ(Graphics::Capture().picture.Pixel(caret.x, 960 - caret.y), ToColor32(Color::Rgb(0x2F86F2)));
    field.SetText("x");
    Tap({5, 5});
    Type("lost");
    EXPECT_THAT(ended, ElementsAre("x"));
    EXPECT_EQ(field.Text(), "x");
    EXPECT_FALSE(Input::TextEntry());
}

TEST_F(Controls, AnInputFieldFiltersAndMasks) {
    for (const auto& [options, text, shown] : std::vector<std::array<std::string, 3>>{
             {"content: Integer", "-125", "-125"},
             {"content: Decimal", "-1.25", "-1.25"},
             {"content: Password, characterLimit: 3", "-1.", "•••"},
         }) {
        Show(" [{template: ui/Input, InputField: {" + options + "}}]");
        Click("Input");
        // One text tries all the filters. Integer drops the points, the x and the second minus,
        // leaving -125; Decimal keeps the first point, giving -1.25; the password stops after
        // three characters and shows dots. The newline stays out of the text in each case.
        Type("-1.x2-.5\n");
        EXPECT_EQ(The<InputField>("Input").Text(), text);
        EXPECT_THAT(playtest::VisibleTexts(), ElementsAre(shown));
        DestroyNow(Object("Canvas"));
        // Destroying the field while it has the focus must end text entry as well.
        EXPECT_FALSE(Input::TextEntry());
    }
}

TEST_F(Controls, ADropdownOpensOnScreenOverEverythingAndClosesAgain) {
    Show(R"(
      - {template: ui/Dropdown, with: {options: [a, b, c]}, RectTransform: {anchor: bottom}}
      - {template: ui/Button})");
    CountClicks("Button");
    Click("Dropdown");
    RunSeconds(0.2);
    Click("option2");
    EXPECT_EQ(The<Dropdown>("Dropdown").GetValue(), 2);
    EXPECT_THAT(playtest::VisibleTexts(), ElementsAre("c"));

    Click("Dropdown");
    // This lands on the button, but with the list open it only closes the list. Afterwards both
    // buttons can be reached again.
    Tap(kMiddle);
    EXPECT_EQ(m_clicks, 0);
    EXPECT_THAT(playtest::ReachableButtons(), ElementsAre("Dropdown", "Button"));
}

TEST_F(Controls, ADropdownTellsOfEveryChoiceButOnlyOfChanges) {
    Show(R"(
      - {template: ui/Dropdown, with: {options: [a, b, c]}})");
    Dropdown& dropdown = The<Dropdown>("Dropdown");
    std::vector<int> changes;
    std::vector<int> choices;
    dropdown.OnValueChanged().Add([&](int option) { changes.push_back(option); });
    dropdown.OnChosen().Add([&](int option) { choices.push_back(option); });
    // The second option1 picks what is already set, so it is a choice but not a change.
    for (const char* option : {"option1", "option1", "option0"}) {
        Click("Dropdown");
        RunSeconds(0.2);
        Click(option);
    }
    EXPECT_THAT(changes, ElementsAre(1, 0));
    EXPECT_THAT(choices, ElementsAre(1, 1, 0));
}

TEST_F(Controls, DraggingAListScrollsInsteadOfClickingAndSpringsBackFromItsEnds) {
    Show(R"(
      - template: ui/ScrollView
        with: {cellSize: [800, 1500]}
        overrides:
          Cells: {children: [{template: ui/Button}, {template: ui/Button, name: Last}]})");
    CountClicks("Button");
    const Rect view = ScreenRect("Viewport");
    Drag(kMiddle, {270, 300});
    // The list starts at its top, so pulling down opens a gap of more than 20 there. After the
    // release it has to close again.
    EXPECT_LT(ScreenRect("Cells").max.y, view.max.y - 20);
    Release();
    RunSeconds(2);
    EXPECT_NEAR(ScreenRect("Cells").max.y, view.max.y, 0.1);

    Drag(kMiddle, {270, 900});
    Release();
    RunSeconds(3);
    EXPECT_NEAR(ScreenRect("Cells").min.y, view.min.y, 0.1) << "the flick carries it to the end";
    EXPECT_EQ(m_clicks, 0);

    // The wheel moves the list back to its top within one frame and, unlike the drag, must not
    // overshoot.
    InputFeed::Scroll({0, 100});
    RunFrames();
    EXPECT_NEAR(ScreenRect("Cells").max.y, view.max.y, 0.1);
}

} // namespace
} // namespace engine
