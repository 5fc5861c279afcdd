#pragma once

#include "playtest/Playtest.h"

namespace playtest {

/// wait, until, status, stats, pause, resume and quit.
void AddRunCommands(Playtest& playtest);

} // namespace playtest
