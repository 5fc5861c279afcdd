#pragma once

#include "foundation/Engine.h"
#include "framework/statemachine/StateMachine.h"

namespace game {

class PeopleObj;
class PoliceObj;

enum class EPoliceStateType { None, Init, Patrol, Purse, Back };

struct PoliceStateData final : StateDataBase {
    void ChangeState(EPoliceStateType targetState) { m_state = targetState; }

    Ref<PoliceObj> m_policeObj;
    EPoliceStateType m_state = EPoliceStateType::None; ///< The state asked for.
    Ref<PeopleObj> m_targetRobber;
};

/// Builds an officer's machine and starts it in Init.
void StartPoliceStates(StateMgrBase& machine);

} // namespace game
