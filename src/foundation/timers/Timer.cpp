/*
 * Counts game time against a number of cycles and calls the action as each one ends. The start of
 * the current cycle is derived from the count of finished ones, so lateness does not add up.
 */
#include "foundation/timers/Timer.h"

namespace game {

Timer::Timer(float interval, uint32_t loopsCount, TimerAction action)
    : m_Interval(interval), m_LoopsCount(std::max(loopsCount, 1u)), m_Delegate(action) {}

void Timer::UpdateTimer() {
    if (m_bIsPaused)
        return;
    if (!m_Delegate || m_Interval < 0) {
        m_Interval = 0;
        return;
    }
    if (!HasCyclesLeft()) {
        m_ElapsedTime = Duration();
        m_CurrentCycleElapsedTime = m_Interval;
        return;
    }
    m_ElapsedTime += Time::Delta();
    m_CurrentCycleElapsedTime = m_ElapsedTime - m_Interval * static_cast<float>(m_CurrentLoopsCount);
    // With an interval of 2 and 5 elapsed in the first cycle, this frame makes one call and leaves
    // 3; the next frame makes the second.
    if (m_CurrentCycleElapsedTime > m_Interval) {
        m_CurrentCycleElapsedTime -= m_Interval;
        ++m_CurrentLoopsCount;
        m_Delegate();
    }
}

void Timer::UpdateActionFromEvent() {
    if (m_InfiniteLoops)
        m_LoopsCount = INFINITE;
    if (!m_Event.IsEmpty())
        m_Delegate = m_Event.Action();
}

float Timer::Duration() const {
    // An endless timer's count is not multiplied by the interval, so the result stays INFINITE.
    return static_cast<float>(m_LoopsCount) * (IsEndless() ? 1 : m_Interval);
}

float Timer::RemainingTime() const {
    if (IsEndless())
        return m_Interval > 0 ? Duration() : 0;
    return std::max(Duration() - m_ElapsedTime, 0.f);
}

} // namespace game
