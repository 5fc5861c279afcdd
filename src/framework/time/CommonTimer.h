#pragma once

#include <functional>
#include <memory>

namespace game {

/// A countdown of game time that ticks once a second. The game's clock runs it and keeps it until it has finished.
class CommonTimer {
public:
    using SecondsCallback = std::function<void(int seconds)>;

    /// Starts a countdown of `times` seconds on the tool system's clock. `perSeconds` gets the seconds left, rounded
    /// up; with `playPerActionStart` it is also called at once. `onEnterForeground` gets the seconds spent away.
    static std::shared_ptr<CommonTimer> Start(float times, SecondsCallback perSeconds, bool playPerActionStart,
                                              std::function<void()> finish, SecondsCallback onEnterForeground);
    /// Starts a timer that ticks without end.
    static std::shared_ptr<CommonTimer> Start(SecondsCallback perSeconds, bool playPerActionStart,
                                              SecondsCallback onEnterForeground);

    void Update();
    /// A timer whose time ran out meanwhile ticks with 0 and finishes in the next frame.
    void OnGameRunInForeground(float backgroundTime);
    /// Ends the timer without its finish callback.
    void Stop() { m_finish = true; }
    bool IsFinished() const { return m_finish; }

private:
    float m_remainTime = 0;
    bool m_finish = false;
    float m_secondsTime = 0; ///< Gathered toward the next tick.
    float m_interval = 1;
    SecondsCallback m_perSeconds;
    std::function<void()> m_onFinish;
    SecondsCallback m_onEnterForeground;
};

} // namespace game
