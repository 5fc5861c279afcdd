#pragma once

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <optional>
#include <span>
#include <string_view>

namespace engine {

enum class ETouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int64_t finger = 0;
    Vec2 position{0};
    Vec2 delta{0}; ///< Since the last frame.
    ETouchPhase phase = ETouchPhase::Began;
};

/// What the player does in this frame. Positions are screen pixels from the bottom left.
namespace Input {

/// The pointer is the mouse with its first button, or the first finger to touch the screen.
bool PointerHeld();
bool PointerWentDown();
bool PointerWentUp();
Vec2 PointerPosition();
/// Notches of the mouse wheel; up and right are positive.
Vec2 ScrollDelta();

/// The fingers on the screen, oldest first, with those lifted in this frame. A held mouse is one finger.
std::span<const Touch> Touches();

/// Also true when a held key repeats during text entry.
bool KeyWentDown(EKeyCode key);

/// Asks for typed text. `field` tells the input method where to put its candidates.
void StartTextEntry(const Rect& field);
void StopTextEntry();
/// Where text is being entered, if anywhere.
const std::optional<Rect>& TextEntry();
/// The text committed in this frame.
const std::string& TypedText();
/// What the input method is still composing.
const std::string& Composition();

} // namespace Input

/// Where input comes from: the window, a test or a script. What is fed shows in `Input` from the next frame on,
/// in order, and a finger changes at most once a frame, so that the quickest tap is seen down and then up.
namespace InputFeed {

inline constexpr int64_t kMouse = -1;

void Press(Vec2 position, int64_t finger = kMouse);
void Move(Vec2 position, int64_t finger = kMouse);
/// Lifts the finger where it is.
void Release(int64_t finger = kMouse);
void ReleaseAll();
void Scroll(Vec2 notches);
void Key(EKeyCode key);
void Text(std::string_view text);
void Compose(std::string_view text);

/// The first step of a frame.
void BeginFrame();

} // namespace InputFeed

} // namespace engine
