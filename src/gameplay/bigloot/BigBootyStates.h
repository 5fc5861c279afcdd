#pragma once

#include "framework/statemachine/StateMachine.h"

namespace game {

/// Builds a big loot's machine and starts it in Idle.
void StartBigBootyStates(StateMgrBase& machine);

} // namespace game
