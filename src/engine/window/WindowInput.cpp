/*
 * Translates SDL events into `InputFeed` calls, turning positions from SDL's top left origin into
 * screen pixels counted from the bottom left. `Feed` sorts the events: fingers, keys and text have
 * their own branches, and the rest go to `FeedMouse`, which ignores what it does not know. During
 * text entry, printable characters come as text events, so `FeedKey` holds back their key presses.
 * `FollowTextEntry` is to be called regularly, to keep SDL's text input in step with the game.
 */
#include "engine/window/WindowInput.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <SDL.h>
#include <map>

namespace engine {
namespace {

/// From fractions of the window, counted from its top left.
Vec2 ToScreen(Vec2 fraction) {
    // On a 720 by 1280 screen, the fraction (.25, .25) becomes (180, 960).
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

EKeyCode ToKeyCode(SDL_Keycode key) {
    static const std::map<SDL_Keycode, EKeyCode> editingKeys{{SDLK_KP_ENTER, EKeyCode::KeypadEnter},
                                                             {SDLK_UP, EKeyCode::UpArrow},
                                                             {SDLK_DOWN, EKeyCode::DownArrow},
                                                             {SDLK_RIGHT, EKeyCode::RightArrow},
                                                             {SDLK_LEFT, EKeyCode::LeftArrow},
                                                             {SDLK_HOME, EKeyCode::Home},
                                                             {SDLK_END, EKeyCode::End}};
    // Up to Delete, 127, SDL's key codes are ASCII values and are taken over as numbers. Keys
    // without a character have far larger codes and need the table.
    if (key <= SDLK_DELETE)
        return static_cast<EKeyCode>(key);
    const auto found = editingKeys.find(key);
    return found == editingKeys.end() ? EKeyCode::None : found->second;
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const bool prints = event.keysym.sym >= SDLK_SPACE && event.keysym.sym < SDLK_DELETE;
    // In a text field, editing keys pass with their repeats, so a held Backspace goes on deleting,
    // but not during a composition, when they belong to the input method. Elsewhere only the first
    // press counts.
    const bool wanted = Input::TextEntry() ? !prints && Input::Composition().empty() : !event.repeat;
    if (const EKeyCode key = ToKeyCode(event.keysym.sym); wanted && key != EKeyCode::None)
        InputFeed::Key(key);
}

void FeedFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return; // A touch pad already moves the mouse.
    const Vec2 position = ToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN)
        InputFeed::Press(position, event.fingerId);
    else if (event.type == SDL_FINGERMOTION)
        InputFeed::Move(position, event.fingerId);
    else
        InputFeed::Release(event.fingerId);
}

} // namespace

WindowInput::WindowInput(SDL_Window* window) : m_window(window) {
    // SDL may start with text input on; this matches the empty `m_textEntry`.
    SDL_StopTextInput();
}

void WindowInput::Feed(const SDL_Event& event) const {
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return FeedFinger(event.tfinger);
    case SDL_KEYDOWN: return FeedKey(event.key);
    case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
    case SDL_TEXTEDITING: return InputFeed::Compose(event.edit.text);
    case SDL_TEXTEDITING_EXT:
        // A composition too long for the plain event comes on the heap, and is ours to free.
        InputFeed::Compose(event.editExt.text);
        return SDL_free(event.editExt.text);
    default: return FeedMouse(event);
    }
}

void WindowInput::FollowTextEntry() {
    // Compares the rectangle too, so a field that moves is reported to the input method again.
    if (Input::TextEntry() == m_textEntry)
        return;
    m_textEntry = Input::TextEntry();
    if (!m_textEntry)
        return SDL_StopTextInput();
    // Goes from pixels counted from the bottom to window units counted from the top. With 1440 by
    // 2560 pixels in a 720 by 1280 window, a field from (100, 200) to (500, 300) starts at (50,
    // 1130) and measures 200 by 50.
    const Vec2 scale = SizeInUnits() / Screen::Size();
    const glm::ivec2 topLeft = Vec2(m_textEntry->min.x, Screen::Height() - m_textEntry->max.y) * scale;
    const glm::ivec2 size = m_textEntry->Size() * scale;
    const SDL_Rect field{topLeft.x, topLeft.y, size.x, size.y};
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}

Vec2 WindowInput::SizeInUnits() const {
    glm::ivec2 size;
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    // At least 1 each way, since `FeedMouse` divides by it.
    return glm::max(size, 1);
}

void WindowInput::FeedMouse(const SDL_Event& event) const {
    // Takes the middle of the unit: in a window 1280 units high, row 0 is at .5 / 1280 from the
    // top.
    const auto at = [&](int x, int y) { return ToScreen((Vec2(x, y) + .5f) / SizeInUnits()); };
    if (event.type == SDL_MOUSEMOTION)
        InputFeed::Move(at(event.motion.x, event.motion.y));
    else if (event.type == SDL_MOUSEWHEEL)
        InputFeed::Scroll({event.wheel.preciseX, event.wheel.preciseY});
    else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        InputFeed::Press(at(event.button.x, event.button.y));
    else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
        InputFeed::Release();
}

} // namespace engine
