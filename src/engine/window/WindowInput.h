#pragma once

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// Passes a window's mouse, touch, key and text events on to `InputFeed`.
class WindowInput {
public:
    explicit WindowInput(SDL_Window* window);

    void Feed(const SDL_Event& event) const;
    /// Starts and stops the input method as the game asks for text.
    void FollowTextEntry();

private:
    /// On a dense display the window's own units are larger than pixels.
    Vec2 SizeInUnits() const;
    void FeedMouse(const SDL_Event& event) const;

    SDL_Window* m_window;
    std::optional<Rect> m_textEntry;
};

} // namespace engine
