#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace engine {

/// Keeps frames to a rate by sleeping. A late frame is not made up for.
class FramePacer {
public:
    /// Returns the seconds that the frame now starting covers.
    double WaitForNextFrame(int framesPerSecond) {
        const Clock::duration period =
            Clock::duration(std::chrono::seconds(1)) / (framesPerSecond > 0 ? framesPerSecond : 60);
        const Clock::time_point start = std::max(m_lastStart + period, Clock::now());
        std::this_thread::sleep_until(start);
        return std::chrono::duration<double>(start - std::exchange(m_lastStart, start)).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_lastStart = Clock::now();
};

} // namespace engine
