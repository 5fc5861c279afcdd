#pragma once

#include "framework/statemachine/StateMachine.h"
#include "gameplay/loot/Haulage.h"

namespace game {

class BootyStruct;

/// How far a piece or a big loot is on its way to the car.
template <class Load>
struct LoadStateData final : StateDataBase {
    bool CanMove() const { return m_bootyStruct->CanMove(); }
    bool IsAtCar() const { return IsWithinThrowOfCar(m_bootyStruct->GetTransform()); }

    void BeginThrow() {
        m_isThrowBooty = true;
        m_bootyStruct->m_agent->SetEnabled(false);
    }

    Ref<Load> m_bootyStruct;
    bool m_canShowFever = false; ///< Has been lifted at some time.
    bool m_beCarryMove = false;  ///< Has been lifted; only a catch by the police takes it back.
    bool m_isThrowBooty = false;
    bool m_isThrowBootyFinish = false;
    float m_carry_moveSpeed = 0;
};

using BootyStateData = LoadStateData<BootyStruct>;

/// Builds a piece's machine and starts it in Idle.
void StartBootyStates(StateMgrBase& machine);

} // namespace game
