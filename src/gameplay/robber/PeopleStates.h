#pragma once

#include "framework/statemachine/StateMachine.h"

namespace game {

class PeopleObj;

/// Builds the machine of `robber` and starts it in Init.
void StartPeopleStates(StateMgrBase& machine, const PeopleObj& robber);

} // namespace game
