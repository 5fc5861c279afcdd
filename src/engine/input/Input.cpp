/*
 * Queues what is fed as small functions and applies them at the start of a frame. BeginFrame
 * clears what lasted for one frame, ages the touches and then runs the queue from its front. A
 * function that returns false stays there and holds back all behind it, which keeps the order of
 * the input. The functions of Input read the resulting state, which then stands until the next
 * BeginFrame, apart from text entry, which starts and stops at once.
 */
#include "engine/input/Input.h"

#include <deque>
#include <functional>
#include <vector>

namespace engine {
namespace {

/// What lasts for one frame.
struct Happenings {
    bool pointerDown = false;
    bool pointerUp = false;
    Vec2 scroll;
    std::vector<EKeyCode> keys;
    std::string text;
};

struct InputState {
    /// Each applies itself and returns true, or returns false to wait for the next frame.
    std::deque<std::function<bool()>> pending;
    Happenings now;
    std::vector<Touch> touches;
    // The finger that the pointer follows. Once it lifts, this stays empty even if other fingers
    // are still down, until a press finds no touches left.
    std::optional<int64_t> pointerFinger;
    Vec2 pointer;
    std::optional<Rect> textEntry;
    std::string composition;

    Touch* Find(int64_t finger);
    bool Press(Vec2 position, int64_t finger);
    bool Move(Vec2 position, int64_t finger);
    bool Release(Touch& touch);
};

InputState& State() {
    static InputState state;
    return state;
}

// The result points into `touches`, so it holds only until a touch is added or erased.
Touch* InputState::Find(int64_t finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
}

bool InputState::Press(Vec2 position, int64_t finger) {
    // A press of a finger already down counts as a move. If that finger was lifted in this frame,
    // the press waits until BeginFrame has erased the old touch.
    if (const Touch* touch = Find(finger))
        return touch->phase != ETouchPhase::Ended && Move(position, finger);
    // Keeps the pointer's release and its next press in different frames.
    if (now.pointerUp)
        return false;
    if (touches.empty()) {
        pointerFinger = finger;
        pointer = position;
        now.pointerDown = true;
    }
    touches.push_back({finger, position});
    return true;
}

bool InputState::Move(Vec2 position, int64_t finger) {
    Touch* touch = Find(finger);
    // A press and a release are seen where they happened.
    if (touch && (touch->phase == ETouchPhase::Began || touch->phase == ETouchPhase::Ended))
        return false;
    if (touch && touch->position != position) {
        // Moves within one frame add up: from x 0 to 3 and then to 5 gives a delta of 5.
        touch->delta += position - touch->position;
        touch->position = position;
        touch->phase = ETouchPhase::Moved;
    }
    // With no pointer finger, the mouse moves the pointer, so it can hover without being held.
    if (finger == pointerFinger.value_or(InputFeed::kMouse))
        pointer = position;
    return true;
}

bool InputState::Release(Touch& touch) {
    // A touch that began in this frame is lifted in the next at the earliest, so that its Began
    // phase can be seen.
    if (touch.phase == ETouchPhase::Began)
        return false;
    touch.phase = ETouchPhase::Ended;
    if (pointerFinger == touch.finger) {
        pointerFinger.reset();
        now.pointerUp = true;
    }
    return true;
}

} // namespace

bool Input::PointerHeld() {
    return State().pointerFinger.has_value();
}

bool Input::PointerWentDown() {
    return State().now.pointerDown;
}

bool Input::PointerWentUp() {
    return State().now.pointerUp;
}

Vec2 Input::PointerPosition() {
    return State().pointer;
}

Vec2 Input::ScrollDelta() {
    return State().now.scroll;
}

std::span<const Touch> Input::Touches() {
    return State().touches;
}

bool Input::KeyWentDown(EKeyCode key) {
    return std::ranges::count(State().now.keys, key) > 0;
}

void Input::StartTextEntry(const Rect& field) {
    State().textEntry = field;
}

void Input::StopTextEntry() {
    State().textEntry.reset();
    State().composition.clear();
}

const std::optional<Rect>& Input::TextEntry() {
    return State().textEntry;
}

const std::string& Input::TypedText() {
    return State().now.text;
}

const std::string& Input::Composition() {
    return State().composition;
}

void InputFeed::Press(Vec2 position, int64_t finger) {
    State().pending.push_back([=] { return State().Press(position, finger); });
}

void InputFeed::Move(Vec2 position, int64_t finger) {
    State().pending.push_back([=] { return State().Move(position, finger); });
}

void InputFeed::Release(int64_t finger) {
    State().pending.push_back([=] {
        // The finger is looked up when the queue runs, since its press may still be waiting when
        // the release is fed. An unknown finger is simply passed over.
        Touch* touch = State().Find(finger);
        return !touch || State().Release(*touch);
    });
}

void InputFeed::ReleaseAll() {
    // Stops at the first touch that began in this frame and tries again in the next. The touches
    // already lifted are gone by then.
    State().pending.push_back(
        [] { return std::ranges::all_of(State().touches, [](Touch& touch) { return State().Release(touch); }); });
}

void InputFeed::Scroll(Vec2 notches) {
    State().pending.push_back([=] {
        State().now.scroll += notches;
        return true;
    });
}

// While text is entered, a key has a frame to itself: otherwise its order among the characters would be lost.
void InputFeed::Key(EKeyCode key) {
    State().pending.push_back([=] {
        Happenings& now = State().now;
        if (State().textEntry && (!now.keys.empty() || !now.text.empty()))
            return false;
        now.keys.push_back(key);
        return true;
    });
}

void InputFeed::Text(std::string_view text) {
    State().pending.push_back([text = std::string(text)] {
        InputState& state = State();
        // Texts may share a frame with each other but not with a key. During text entry, "ab",
        // Backspace and "c" fed together take three frames.
        if (state.textEntry && !state.now.keys.empty())
            return false;
        state.now.text += text;
        state.composition.clear();
        return true;
    });
}

void InputFeed::Compose(std::string_view text) {
    State().pending.push_back([text = std::string(text)] {
        State().composition = text;
        return true;
    });
}

void InputFeed::BeginFrame() {
    InputState& state = State();
    state.now = {};
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == ETouchPhase::Ended; });
    // Touches that go on become Stationary before the queue runs, which is what lets a waiting
    // move or release through. A quick tap thus shows Began in one frame and Ended in the next.
    for (Touch& touch : state.touches)
        touch = {touch.finger, touch.position, {}, ETouchPhase::Stationary};
    while (!state.pending.empty() && state.pending.front()())
        state.pending.pop_front();
}

} // namespace engine
