#pragma once

#include <chrono>
#include <cstdint>

/// The one clock. Under the playtest and in tests it is virtual: it moves only as frames are run.
namespace engine::Time {

inline constexpr float kFixedDelta = 1.f / 60;

/// Game seconds since start-up, as of this frame.
double Now();
/// The game seconds this frame covers; the fixed step while one is running.
float Delta();
float UnscaledDelta();
/// Real seconds since start-up. May be read from any thread.
double Real();
/// The device's calendar clock. May be read from any thread.
std::chrono::system_clock::time_point WallClock();
int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// From now on the real and the calendar clock follow the frames, the latter from `origin`.
void MakeVirtual(std::chrono::system_clock::time_point origin);

/// For the frame loop: starts a frame that took `seconds` and returns how many fixed steps are due.
int BeginFrame(double seconds);
void SetInFixedStep(bool inside);

} // namespace engine::Time
