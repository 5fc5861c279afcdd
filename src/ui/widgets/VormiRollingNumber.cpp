#include "ui/widgets/VormiRollingNumber.h"

#include "framework/helpers/Callbacks.h"

namespace game {

void VormiRollingNumber::UpdateNumber(float targetNumber) {
    StopLastRolling();
    // A roll that has arrived but not yet said so would otherwise join in the new one.
    m_rolling.Stop();
    m_targetNumber = targetNumber;
    m_numberDiff = targetNumber - m_curNumber;
    const bool takesTime = m_duration > 0 && m_rollingDuration > 0;
    m_rollingSpeed = takesTime ? m_numberDiff / (m_duration / m_rollingDuration) : m_numberDiff;
    if (Owner().ActiveInHierarchy())
        m_rolling = StartRoutine(RollingNumber());
}

void VormiRollingNumber::SetNumber(float targetNumber) {
    StopLastRolling();
    m_targetNumber = m_curNumber = targetNumber;
    SetText(targetNumber);
}

void VormiRollingNumber::StopLastRolling() {
    if (m_curNumber != m_targetNumber) {
        m_rolling.Stop();
        m_curNumber = m_targetNumber;
    }
    SetText(m_curNumber);
}

void VormiRollingNumber::SetText(float number) {
    CallIfSet(m_onRollingNumber, number);
}

Routine VormiRollingNumber::RollingNumber() {
    while (m_curNumber != m_targetNumber) {
        m_curNumber = NextNumber();
        SetText(m_curNumber);
        co_await Seconds{m_rollingDuration};
    }
    CallIfSet(m_onRollingFinished);
}

float VormiRollingNumber::NextNumber() const {
    const float next = m_numberDiff > 0 ? std::min(m_curNumber + std::max(1.f, m_rollingSpeed), m_targetNumber)
                                        : std::max(m_curNumber + std::min(-1.f, m_rollingSpeed), m_targetNumber);
    // Among large numbers a small step is lost to rounding, and the roll would never end.
    return next == m_curNumber ? m_targetNumber : next;
}

} // namespace game
