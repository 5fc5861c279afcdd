#pragma once

struct SDL_Window;

namespace engine {

/// Another program can destroy the game's window behind its back, as a task killer does. The X server then refuses
/// every request about it, and by default that ends the program at once, with nothing saved. While this lives, such
/// refusals ask the game to end as a closed window does, so that it saves and exits normally.
class WindowLoss {
public:
    WindowLoss();
    ~WindowLoss();
    WindowLoss(const WindowLoss&) = delete;
    WindowLoss& operator=(const WindowLoss&) = delete;

    /// The window to look after. Errors about anything else are left to the handler that was there before.
    void Follow(SDL_Window* window);
};

} // namespace engine
