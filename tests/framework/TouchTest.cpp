/*
 * Feeds presses, drags and finger movements to a MouseEventMgr and checks which handler is told
 * what. NotingMgr replaces the handlers by ones that append a word per call to a string: one for
 * objects with a DragBackground, and a fallback for the rest. Tests call the pointer methods
 * directly or go through InputFeed, and run frames because moves and pinches are handed on once
 * per frame. The last test lets an ordinary manager receive a press through a canvas.
 */
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "foundation/logging/Debugger.h"
#include "framework/touch/MouseEventMgr.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using enum EZK2MouseState;

/// Writes down what a handler is told, a word each.
template <class Base>
struct Noting : Base {
    // None of the overrides calls Base, so the handlers do nothing but take notes. The
    // m_mouseState that the tests read changes all the same, as it is not set in these methods.
    void Enter() override { notes += "enter "; }
    void Exit() override { notes += "exit "; }
    void Click() override { notes += "click "; }
    void Update(Vec2 move, float pinch) override {
        // Zero values are skipped, so idle frames leave no trace in the notes. Only x is written,
        // which is why the tests move along x.
        if (move != Vec2(0))
            notes += Format("move{0} ", move.x);
        if (pinch != 0)
            notes += Format("pinch{0} ", pinch);
    }

    std::string notes;
};

struct NotingMgr : MouseEventMgr {
    void FirstFrameStep() override {
        // The base step goes first, so that the handlers set below are the ones that stay.
        MouseEventMgr::FirstFrameStep();
        m_mouseEvent = {background};
        ChangeMouseEvent(m_normalMouseEvent = fallback);
        // Being switched to makes the fallback note an "enter"; without clearing it, the first
        // expectation of each test would be off by that word.
        fallback->notes.clear();
    }

    std::shared_ptr<Noting<MouseEvent_BackGround>> background = std::make_shared<Noting<MouseEvent_BackGround>>();
    std::shared_ptr<Noting<MouseEvent_Normal>> fallback = std::make_shared<Noting<MouseEvent_Normal>>();
};

class Gestures : public support::EngineTest {
protected:
    // The objects below already exist when this body runs. One frame lets FirstFrameStep install
    // the noting handlers before a test sends input.
    Gestures() { RunFrames(); }

    void MoveSecondFinger(float x) {
        InputFeed::Move({x, 0}, 2);
        RunFrames();
    }

    const Ref<GameObject> m_ground = LoadObjects("- {name: Ground, DragBackground: {}}");
    const Ref<GameObject> m_crate = GameObject::Create("Crate");
    const Ref<NotingMgr> m_mgr = GameObject::Create("Touches")->AddComponent<NotingMgr>();
};

TEST_F(Gestures, AClickIsAPressAndAReleaseOnOneObject) {
    Debugger::logSwitch = true;
    struct Case {
        Ref<GameObject> press, release;
        const char *background, *fallback;
    };
    // A press on the ground makes the fallback exit and the background enter, and the release
    // swaps them back. Released on the crate instead, the same press gives no click. The crate
    // stays with the fallback, which notes just the click. With no object at all there is no
    // click, although press and release agree.
    for (const Case& c : {Case{m_ground, m_ground, "enter click exit ", "exit enter "},
                          Case{m_ground, m_crate, "enter exit ", "exit enter "}, Case{m_crate, m_crate, "", "click "},
                          Case{{}, {}, "", ""}}) {
        m_mgr->OnPointerDown({.object = c.press});
        // The background is given the pressed object in every case, even when it does not take
        // over.
        EXPECT_EQ(m_mgr->background->m_go, c.press);
        EXPECT_EQ(c.press == m_ground ? m_mgr->background->m_mouseState : m_mgr->fallback->m_mouseState, Press);
        m_mgr->OnPointerUp({.object = c.release});
        // Reads the notes and empties them in one go, so the next case starts afresh.
        EXPECT_EQ(std::exchange(m_mgr->background->notes, {}), c.background);
        EXPECT_EQ(std::exchange(m_mgr->fallback->notes, {}), c.fallback);
    }
    EXPECT_THAT(Logged(), testing::HasSubstr("鼠标按下,获取物体:null\n")) << "the press on nothing";
}

TEST_F(Gestures, ADragNeedsAPressAndRulesOutTheClick) {
    m_mgr->OnDrag({});
    RunFrames();
    EXPECT_EQ(m_mgr->fallback->m_mouseState, Normal);

    m_mgr->OnPointerDown({.object = m_ground});
    // Both drags fall within one frame and the later delta replaces the earlier: the note is
    // move5, not move8. The second frame brings no drag and adds no move.
    m_mgr->OnDrag({.delta{3, 0}});
    m_mgr->OnDrag({.delta{5, 0}});
    RunFrames(2);
    EXPECT_EQ(m_mgr->background->m_mouseState, Drag);
    m_mgr->OnPointerUp({.object = m_ground});
    EXPECT_EQ(m_mgr->background->notes, "enter move5 exit ");
    EXPECT_EQ(m_mgr->background->m_mouseState, Normal);
}

TEST_F(Gestures, APinchIsMeasuredBetweenTwoMovingFrames) {
    m_mgr->OnPointerDown({.object = m_ground});
    InputFeed::Press({0, 0}, 1);
    InputFeed::Press({100, 0}, 2);
    RunFrames(2);
    EXPECT_EQ(m_mgr->background->m_mouseState, DoubleFinger);
    // The first moving frame, at 120, only sets the base. Then 130 - 120 gives pinch10 and 126 -
    // 130 gives pinch-4. The still frame after the loop ends the measuring, so the jump to 200 is
    // a new base and notes no pinch74.
    for (const float x : {120.f, 130.f, 126.f})
        MoveSecondFinger(x);
    RunFrames();
    MoveSecondFinger(200);
    InputFeed::Release(2);
    RunFrames(2);
    EXPECT_EQ(m_mgr->background->notes, "enter pinch10 pinch-4 exit ");
    EXPECT_EQ(m_mgr->background->m_mouseState, Normal);
}

TEST_F(Gestures, TwoFingersTakeOverFromRestAndFromADrag) {
    for (const bool dragging : {false, true}) {
        // From rest the fallback is in charge; after a press and drag on the ground it is the
        // background.
        const MouseEventBase& handler = dragging ? static_cast<MouseEventBase&>(*m_mgr->background) : *m_mgr->fallback;
        if (dragging) {
            m_mgr->OnPointerDown({.object = m_ground});
            m_mgr->OnDrag({});
        }
        InputFeed::Press({0, 0}, 1);
        InputFeed::Press({100, 0}, 2);
        RunFrames();
        EXPECT_EQ(handler.m_mouseState, DoubleFinger) << dragging;
        InputFeed::Release(1);
        InputFeed::Release(2);
        // No OnPointerUp is sent, so lifting both fingers must be enough to return to Normal, even
        // out of a drag.
        RunFrames(2);
        EXPECT_EQ(handler.m_mouseState, Normal) << dragging;
    }
}

TEST_F(Gestures, TheManagerHearsThePointerOnItsObject) {
    Debugger::logSwitch = true;
    LoadObjects(R"(
- Canvas: {}
  RectTransform: {}
  children: [{name: Pad, RectTransform: {size: [400, 400]}, Image: {}, MouseEventMgr: {}}])");
    RunFrames(2);
    // Pad has to be found under the middle of the screen by the UI itself, since nothing calls
    // OnPointerDown here.
    InputFeed::Press(Screen::Size() / 2.f);
    RunFrames();
    EXPECT_THAT(Logged(), testing::HasSubstr("切换鼠标事件:MouseEvent_Normal\n"));
    EXPECT_THAT(Logged(), testing::HasSubstr("鼠标按下,获取物体:Pad\n"));
}

} // namespace
} // namespace game
