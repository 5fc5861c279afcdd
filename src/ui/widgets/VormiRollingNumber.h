#pragma once

#include "ui/widgets/VormiUIBase.h"

namespace game {

/// A number that rolls to its target in steps of at least 1. It has no label: `m_onRollingNumber` shows it.
class VormiRollingNumber final : public VormiUIBase {
public:
    VormiRollingNumber() : VormiUIBase("VormiLogic - RollingNumber") {}

    /// A roll that is still running first jumps to its own target. On an inactive object nothing rolls.
    void UpdateNumber(float targetNumber);
    void SetNumber(float targetNumber);
    void StopLastRolling();
    void SetText(float number);

    std::function<void(float)> m_onRollingNumber;
    std::function<void()> m_onRollingFinished;

private:
    Routine RollingNumber();
    float NextNumber() const;

    int m_afterDecimal = 1;
    float m_duration = 0;        ///< Seconds for a whole roll; with 0 it jumps.
    float m_rollingDuration = 0; ///< Seconds between two steps.
    float m_targetNumber = 0;
    float m_curNumber = 0;
    float m_numberDiff = 0;
    float m_rollingSpeed = 0;
    RoutineHandle m_rolling;

    AUTHORED_FIELDS(VormiRollingNumber, Component, m_duration, m_rollingDuration)
};

} // namespace game
