/*
 * Installs an Xlib error handler that turns the first error about the followed window into a quit
 * request and passes unrelated errors to the handler it replaced. Xlib calls a plain function
 * without user data, so the state is one static `Watch`, which serves a single `WindowLoss` at a
 * time.
 */
#include "engine/window/WindowLoss.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <utility>

namespace engine {
namespace {

using Handler = int (*)(Display*, XErrorEvent*);

struct Watch {
    Handler previous = nullptr;
    // Zero until `Follow` finds an X11 window; till then no error is taken as ours.
    unsigned long window = 0;
    bool lost = false;
};

Watch& TheWatch() {
    static Watch watch;
    return watch;
}

int OnError(Display* display, XErrorEvent* error) {
    Watch& watch = TheWatch();
    // The drawing driver names the window as a drawable; some requests about a destroyed one come back as BadWindow.
    const bool aboutWindow = error->error_code == BadDrawable || error->error_code == BadWindow;
    if (!aboutWindow || watch.window == 0 || error->resourceid != watch.window)
        return watch.previous ? watch.previous(display, error) : 0;
    // One loss can bring many errors; only the first is logged and asks to quit.
    if (!std::exchange(watch.lost, true)) {
        Log::Warning("The window was destroyed by another program; the game ends as when it is closed");
        Application::RequestQuit();
    }
    return 0;
}

} // namespace

WindowLoss::WindowLoss() {
    TheWatch() = {.previous = XSetErrorHandler(OnError)};
}

WindowLoss::~WindowLoss() {
    XSetErrorHandler(TheWatch().previous);
    TheWatch() = {};
}

void WindowLoss::Follow(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL fills `info` only if the caller has first stated the version it was built with.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        TheWatch().window = info.info.x11.window;
}

} // namespace engine
