/*
 * Queues input events and checks how they are spread over frames. Events go in through InputFeed,
 * BeginFrame makes some of them current, and Input then answers for that frame alone. The state is
 * shared between tests, so those that press fingers lift them again before they end.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Runs a frame and tells what the pointer does in it.
std::string NextFrame() {
    InputFeed::BeginFrame();
    const glm::ivec2 at = Input::PointerPosition();
    return fmt::format("{}{}{} {},{}", Input::PointerWentDown() ? "down " : "", Input::PointerWentUp() ? "up " : "",
                       Input::PointerHeld() ? "held" : "free", at.x, at.y);
}

TEST(Input, TapsWithinOneFrameAreEachSeenWhereTheyHappened) {
    InputFeed::Press({10, 10});
    InputFeed::Release();
    InputFeed::Move({30, 30});
    InputFeed::Press({50, 50});
    InputFeed::Move({60, 60});
    InputFeed::Release();

    // Six events arrived at once, but a press and a release never share a frame. The move to 30,30
    // goes unseen because the next press overrides it.
    EXPECT_EQ(NextFrame(), "down held 10,10");
    EXPECT_EQ(NextFrame(), "up free 10,10");
    EXPECT_EQ(NextFrame(), "down held 50,50");
    EXPECT_EQ(NextFrame(), "up free 60,60");
    EXPECT_EQ(NextFrame(), "free 60,60");
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, ASecondFingerIsATouchButNeverThePointer) {
    InputFeed::Press({10, 10}, 7);
    InputFeed::Press({90, 90}, 8);
    EXPECT_EQ(NextFrame(), "down held 10,10");

    InputFeed::Move({95, 90}, 8);
    InputFeed::Move({99, 90}, 8);
    EXPECT_EQ(NextFrame(), "held 10,10");
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, ETouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[1].phase, ETouchPhase::Moved);
    // Both moves fall into one frame and add up: 90 to 95 to 99 gives 9.
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(9, 0));

    InputFeed::Release(7);
    EXPECT_EQ(NextFrame(), "up free 10,10");
    // Finger 8 was still down, yet lifting it brings no further up, as it never became the
    // pointer.
    InputFeed::ReleaseAll();
    EXPECT_EQ(NextFrame(), "free 10,10");
    NextFrame();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, EditingKeysKeepTheirPlaceAmongTypedText) {
    Input::StartTextEntry({});
    InputFeed::Compose("ni");
    // Finished text takes the place of the composition, which is why none is left at the end.
    InputFeed::Text("你");
    InputFeed::Text("x");
    InputFeed::Key(EKeyCode::Backspace);
    InputFeed::Key(EKeyCode::Backspace);
    InputFeed::Text("好");

    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        InputFeed::BeginFrame();
        // Text is noted ahead of the key, so 好 in the same frame as a Backspace would come out
        // before its mark, and two Backspaces in one frame would leave only one.
        seen += Input::TypedText() + (Input::KeyWentDown(EKeyCode::Backspace) ? "<" : "");
    }
    EXPECT_EQ(seen, "你x<<好");
    EXPECT_EQ(Input::Composition(), "");
}

TEST(KeyCode, NamesKeysByTheirCodes) {
    const std::pair<int, const char*> cases[] = {{13, "Return"}, {122, "Z"},      {263, "Keypad7"},      {279, "End"},
                                                 {293, "F12"},   {326, "Mouse3"}, {305, "RightControl"}, {999, "999"}};
    for (const auto& [code, name] : cases)
        EXPECT_EQ(KeyName(static_cast<EKeyCode>(code)), name);
}

} // namespace
} // namespace engine
