#pragma once

#include "foundation/Engine.h"
#include "framework/statemachine/StateMachine.h"

namespace game {

class PedestrianObj;

enum class EPedestrianStateType { None, Idle, Move_Once, Move_Pingpong, Scare, Escape };

struct PedestrianStateData final : StateDataBase {
    void ChangeState(EPedestrianStateType targetType) { m_stateType = targetType; }

    Ref<PedestrianObj> m_pedestrianObj;
    EPedestrianStateType m_stateType = EPedestrianStateType::None; ///< The state asked for.
};

/// Builds a pedestrian's machine and starts it in Init.
void StartPedestrianStates(StateMgrBase& machine);

} // namespace game
