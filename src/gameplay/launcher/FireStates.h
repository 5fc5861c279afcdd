#pragma once

#include "foundation/Engine.h"
#include "framework/statemachine/StateMachine.h"

namespace game {

struct FireStateData final : StateDataBase {
    /// Takes a touch when the launcher is ready; otherwise drops it, and any that is still waiting.
    void SetClickFloor(Vec3 point);
    /// From 1 just after a shot to 0.
    float GetFireCoolingProgress() const { return m_fireInteval / (m_fireIntevalMax == 0 ? 1 : m_fireIntevalMax); }
    void StartFever() { m_feverState = true; }
    void EndFever() { m_feverState = false; }

    bool m_canFire = false;  ///< The launcher's `CanFire`, as of the last change to its crew.
    float m_fireInteval = 0; ///< Seconds of cooling left.
    float m_fireIntevalMax = 0;
    bool m_clickFloor = false;
    Vec3 m_clickPosition;
    bool m_feverState = false; ///< Makes the player's own shots free. Fever mode does not set it.
};

/// Builds the launcher's machine and starts it in Init.
void StartFireStates(StateMgrBase& machine);

} // namespace game
