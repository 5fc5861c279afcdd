#pragma once

#include "framework/statemachine/StateMachine.h"

namespace game {

/// Builds the car's machine and starts it in Init, which puts the car on the route.
void StartCarStates(StateMgrBase& machine);

} // namespace game
