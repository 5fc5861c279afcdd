/*
 * Opens the SDL window with its OpenGL ES context and drives the game from it. `Run` repeats
 * `RunFrame` until a quit is requested: each turn waits for the pacer, drains SDL's event queue
 * through `Handle`, and then either idles while paused or has the engine run a frame that
 * `Present` shows. Quit and window events are dealt with here, and the rest go to `WindowInput`.
 * The SDL objects sit in `Platform`, whose member order sets the order of setup and teardown.
 */
#include "engine/window/Window.h"

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/window/FramePacer.h"
#include "engine/window/WindowInput.h"
#include "engine/window/WindowLoss.h"

#include <SDL.h>
#include <csignal>

namespace engine {
namespace {

constexpr float kAspect = 9.f / 16;
constexpr int kTallest = 1280;
constexpr int kShortest = 320;
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = .92f;
constexpr int kPausedPollMilliseconds = 100;

// Adds SDL's latest error text, so call it straight after the failed call, before another one
// replaces that text.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

class Video {
public:
    Video() {
        // SDL reads some hints only while it starts, so they are set before `SDL_InitSubSystem`.
        // This one keeps SDL from putting its own handlers in place of those that `Window`
        // installs.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // With both conversions off, a finger arrives only as touch and a mouse only as mouse;
        // otherwise one press would be fed twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Otherwise an input method's text is cut to fit 32 bytes: ten Chinese characters.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        // Through GLX, the software driver goes on drawing at a size that it could not read once another program
        // has destroyed the window, and crashes; through EGL it asks in a way that comes to no harm.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("There is no display to open a window on");
        // Without a display, SDL falls back to drivers that show nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (driver == "offscreen" || driver == "dummy")
            throw std::runtime_error("There is no display to open a window on");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const std::string& title) {
    // The attributes apply to windows and contexts created afterwards, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // Stays in force if the display's bounds cannot be had; the height then comes to 1168.
    SDL_Rect desktop{0, 0, kTallest, kTallest};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The tallest window of this shape that fits the desktop. For 1920 by 1080 usable units,
    // min(1080, 3413) * .92 gives 993, rounded down to 992. A multiple of 16 makes the width
    // whole: 992 * 9 / 16 = 558.
    const float room = std::min<float>(desktop.h, desktop.w / kAspect) * kShareOfDesktop;
    const int height = std::clamp(static_cast<int>(room), kShortest, kTallest) / 16 * 16;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::lround(height * kAspect),
                         height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        Fail("Cannot open a window with OpenGL ES 3");
    SDL_SetWindowMinimumSize(window, std::lround(kShortest * kAspect), kShortest);
    return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        Fail("The graphics driver has no OpenGL ES 3");
    // Acts on the current context, which `SDL_GL_CreateContext` has just set. A refusal is
    // ignored, as the pacer limits the rate anyway.
    SDL_GL_SetSwapInterval(1);
    return context;
}

// Finds the window through the current context, so it needs no argument and can be handed to
// `Engine::RunFrame` as it is.
void Present() {
    Graphics::DrawToWindow();
    SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
}

} // namespace

// Members are built from top to bottom and destroyed in reverse: video comes before the window and
// the window before its context, so nothing outlives what it rests on.
struct Window::Platform {
    explicit Platform(const std::string& title) : window(OpenWindow(title), SDL_DestroyWindow) {
        loss.Follow(window.get());
    }

    /// Outlives the window and the display's connection, since destroying a window that is already gone is refused
    /// too, and the refusal may come only when the connection is closed.
    WindowLoss loss;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(SDL_GLContext)> context{OpenContext(window.get()), SDL_GL_DeleteContext};
    WindowInput input{window.get()};
    FramePacer pacer;
};

Window::Window(const std::string& title) {
    for (int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { Application::RequestQuit(); });
    m_platform = std::make_unique<Platform>(title);
    // Needs the current context that `Platform` has made.
    Graphics::Attach();
    MeasureScreen();
}

Window::~Window() {
    // Runs before `m_platform` is destroyed, while the context still exists.
    Graphics::Detach();
}

void Window::SetIcon(const Bitmap& picture) {
    if (picture.channels != 4 || picture.Empty())
        return;
    // The surface borrows these bytes instead of copying them, and wants them writable. The copy
    // is declared first so that it outlives the surface.
    std::vector<uint8_t> bytes = picture.bytes;
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), picture.width, picture.height, 32, picture.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface)
        SDL_SetWindowIcon(m_platform->window.get(), surface.get());
}

void Window::Run() {
    // Keeps the time spent loading since the window was opened out of the first frame.
    m_platform->pacer = {};
    while (!Application::IsQuitRequested())
        RunFrame();
}

void Window::RunFrame() {
    const double seconds = m_platform->pacer.WaitForNextFrame(Application::TargetFrameRate());
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    if (m_paused) {
        // With a null event this leaves what arrives in the queue, for the next turn to poll.
        // Restarting the pacer afterwards keeps the pause out of the first frame on return.
        SDL_WaitEventTimeout(nullptr, kPausedPollMilliseconds);
        m_platform->pacer = {};
        return;
    }
    Engine::RunFrame(seconds, Present);
    // Comes after the frame, which may have opened, moved or closed a text field.
    m_platform->input.FollowTextEntry();
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        Application::RequestQuit();
    else if (event.type == SDL_WINDOWEVENT)
        HandleWindowEvent(event.window.event);
    else
        m_platform->input.Feed(event);
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return MeasureScreen();
    case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Engine::NotifyFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        InputFeed::ReleaseAll(); // The release may go to another window.
        return Engine::NotifyFocus(false);
    }
}

void Window::SetPaused(bool paused) {
    // Notifies the engine only on a change, so a window that is maximized without having been
    // minimized reports nothing.
    if (std::exchange(m_paused, paused) != paused)
        Engine::NotifyPause(paused);
}

void Window::MeasureScreen() {
    int width = 0;
    int height = 0;
    // Measures in pixels, which on a dense display outnumber the units of the window's size.
    SDL_GL_GetDrawableSize(m_platform->window.get(), &width, &height);
    Screen::SetSize(width, height);
}

} // namespace engine
