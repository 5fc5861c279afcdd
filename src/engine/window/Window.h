#pragma once

#include <memory>
#include <string>

union SDL_Event;

namespace engine {

struct Bitmap;

/// The game's window. It sets the size of the screen, so it is opened before the first scene is loaded.
class Window {
public:
    /// Throws, with a message for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Runs frames at the target rate until the window is closed or the program is asked to end.
    void Run();
    /// One turn of that: waits until a frame is due, takes the input, and runs and shows the frame.
    void RunFrame();
    /// The picture that the desktop shows for the window; four channels.
    void SetIcon(const Bitmap& picture);

private:
    struct Platform;

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void SetPaused(bool paused);
    void MeasureScreen();

    std::unique_ptr<Platform> m_platform;
    bool m_paused = false;
};

} // namespace engine
