/*
 * Advances a single clock by one frame per BeginFrame call and answers time queries from it. Game
 * time follows the clamped, snapped and scaled frame length, while the running total of raw
 * lengths feeds Real and WallClock once the clock is virtual. Scaled time that does not fill a
 * fixed step is carried over to the next frame.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine::Time {
namespace {

/// After a stall the game loses time rather than leaping ahead.
constexpr double kLongestFrame = 0.1;
constexpr double kStep = 1.0 / 60;
/// A frame this close to a whole number of steps counts as exactly that, or fixed-step motion would judder.
constexpr double kSnap = 0.06 * kStep;

struct Clock {
    double now = 0;
    double unstepped = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int64_t frame = 0;
    bool inFixedStep = false;

    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::chrono::system_clock::time_point virtualOrigin;
    std::atomic<bool> isVirtual = false;
    std::atomic<double> framesTotal = 0;
};

Clock& TheClock() {
    static Clock clock;
    return clock;
}

// The tolerance grows with the number of steps. 0.017 s is 1.02 steps and becomes 1/60 s; 0.025 s
// is 1.5 steps, too far from 2, and stays as it is.
double Snapped(double seconds) {
    const double steps = std::round(seconds / kStep);
    return steps >= 1 && std::abs(seconds - steps * kStep) <= kSnap * steps ? steps * kStep : seconds;
}

} // namespace

double Now() {
    return TheClock().now;
}

float Delta() {
    return TheClock().inFixedStep ? kFixedDelta : TheClock().delta;
}

float UnscaledDelta() {
    return TheClock().unscaledDelta;
}

double Real() {
    const Clock& clock = TheClock();
    if (clock.isVirtual)
        return clock.framesTotal;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - clock.start).count();
}

std::chrono::system_clock::time_point WallClock() {
    using namespace std::chrono;
    if (!TheClock().isVirtual)
        return system_clock::now();
    return TheClock().virtualOrigin + duration_cast<system_clock::duration>(duration<double>(Real()));
}

int64_t FrameCount() {
    return TheClock().frame;
}

float Scale() {
    return TheClock().scale;
}

void SetScale(float scale) {
    // NaN would pass through the clamp, so anything not finite becomes 1; -2 becomes 0, which
    // halts game time.
    TheClock().scale = std::isfinite(scale) ? std::clamp(scale, 0.f, 100.f) : 1;
}

void MakeVirtual(std::chrono::system_clock::time_point origin) {
    TheClock().virtualOrigin = origin;
    // Set after the origin, so a thread that sees the flag also sees the origin.
    TheClock().isVirtual = true;
}

int BeginFrame(double seconds) {
    Clock& clock = TheClock();
    ++clock.frame;
    clock.framesTotal = clock.framesTotal + seconds;

    const double unscaled = Snapped(std::clamp(seconds, 0.0, kLongestFrame));
    const double scaled = unscaled * clock.scale;
    clock.unscaledDelta = static_cast<float>(unscaled);
    clock.delta = static_cast<float>(scaled);
    clock.now += scaled;

    clock.unstepped += scaled;
    // The small addition keeps rounding from losing a due step; the remainder can then fall just
    // below zero, hence the max. At scale 0.5, frames of 1/60 s yield 0, 1, 0, 1 steps.
    const int steps = static_cast<int>(clock.unstepped / kStep + 1e-6);
    clock.unstepped = std::max(0.0, clock.unstepped - steps * kStep);
    return steps;
}

void SetInFixedStep(bool inside) {
    TheClock().inFixedStep = inside;
}

} // namespace engine::Time
