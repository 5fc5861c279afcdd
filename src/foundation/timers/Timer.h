#pragma once

#include "engine/animation/AuthoredEvent.h"
#include "foundation/Engine.h"

#include <limits>

namespace game {

using TimerAction = Handler<void()>;

/// Calls an action at the end of each of a number of equal cycles of game time.
class Timer {
public:
    static constexpr uint32_t INFINITE = std::numeric_limits<uint32_t>::max();

    Timer() = default;
    /// A count of 0 counts as 1.
    Timer(float interval, uint32_t loopsCount, TimerAction action);

    /// One frame. At most one cycle ends in it: after a long frame, the following ones catch up.
    void UpdateTimer();
    /// For an authored timer: applies `m_InfiniteLoops`, and makes `m_Event` the action when it has listeners.
    void UpdateActionFromEvent();

    float Interval() const { return m_Interval; }
    uint32_t LoopsCount() const { return m_LoopsCount; }
    uint32_t CurrentLoopsCount() const { return m_CurrentLoopsCount; }
    uint32_t RemainingLoopsCount() const { return m_LoopsCount - m_CurrentLoopsCount; }
    float ElapsedTime() const { return m_ElapsedTime; }
    float CurrentCycleElapsedTime() const { return m_CurrentCycleElapsedTime; }
    float CurrentCycleRemainingTime() const { return std::max(m_Interval - m_CurrentCycleElapsedTime, 0.f); }
    /// These two are `INFINITE` for an endless timer.
    float Duration() const;
    float RemainingTime() const;
    const TimerAction& Delegate() const { return m_Delegate; }
    bool IsPaused() const { return m_bIsPaused; }
    void SetPaused(bool paused) { m_bIsPaused = paused; }
    /// It has nothing to call, or has made all its calls. Time alone does not say so: calls may still be owed.
    bool ShouldClear() const { return !m_Delegate || m_Interval <= 0 || !HasCyclesLeft(); }

    /// Timers order by how often they fire: the shorter interval is the greater.
    std::partial_ordering operator<=>(const Timer& other) const { return other.m_Interval <=> m_Interval; }

    bool m_InfiniteLoops = false;
    /// Authored as `Event: [{target: Door, method: Open}]`; copies of a timer share it.
    AuthoredEvent m_Event;

private:
    bool IsEndless() const { return m_LoopsCount == INFINITE; }
    bool HasCyclesLeft() const { return IsEndless() || m_CurrentLoopsCount < m_LoopsCount; }

    float m_Interval = 0;
    uint32_t m_LoopsCount = 1;
    TimerAction m_Delegate;
    bool m_bIsPaused = false;
    uint32_t m_CurrentLoopsCount = 0;
    float m_ElapsedTime = 0;
    float m_CurrentCycleElapsedTime = 0;

    BOOST_DESCRIBE_CLASS(Timer, (), (), (), (m_Interval, m_InfiniteLoops, m_LoopsCount, m_Event))
};

} // namespace game
