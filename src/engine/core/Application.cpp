/*
 * Keeps the frame rate, developer flag and quit request in one static that the functions below
 * read and write. Only the quit request is atomic; the other two are plain values with no
 * synchronisation between threads.
 */
#include "engine/core/Application.h"

#include <atomic>

namespace engine::Application {
namespace {

struct State {
    int targetFrameRate = 60;
    bool developer = false;
    std::atomic<bool> quitRequested = false;
};

State& TheState() {
    // Constant initialization leaves no first-use guard to take, so `RequestQuit` does nothing
    // here but store a flag.
    static constinit State state;
    return state;
}

} // namespace

std::string Version() {
    return "1.0.0";
}

int TargetFrameRate() {
    return TheState().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    TheState().targetFrameRate = framesPerSecond;
}

bool IsDeveloper() {
    return TheState().developer;
}

void SetDeveloper(bool developer) {
    TheState().developer = developer;
}

void RequestQuit() {
    TheState().quitRequested = true;
}

bool IsQuitRequested() {
    return TheState().quitRequested;
}

} // namespace engine::Application
