#pragma once

#include "framework/statemachine/StateMachine.h"

namespace game {

/// Builds a boss's machine and starts it in Init.
void StartBossStates(StateMgrBase& machine);

} // namespace game
