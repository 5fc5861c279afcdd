#pragma once

#include <chrono>

namespace game {

using TimeSpan = std::chrono::milliseconds;
/// A date and a time of day as a wall clock shows them, without a zone. It counts from 1970-01-01 00:00.
using DateTime = std::chrono::local_time<TimeSpan>;

/// What the device's clock shows.
DateTime LocalNow();

/// The midnight that began the day.
inline DateTime DateOf(DateTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

inline TimeSpan TimeOfDay(DateTime time) {
    return time - DateOf(time);
}

} // namespace game
