#pragma once

#include "playtest/Playtest.h"

namespace playtest {

/// wait, until, random, status, stats, pause, resume and quit.
void AddRunCommands(Playtest& playtest);
/// press, release, tap and shot. Pressing a finger that is down moves it.
void AddScreenCommands(Playtest& playtest);
/// switch.
void AddStateCommands(Playtest& playtest);
/// bot.
void AddBotCommands(Playtest& playtest);
/// click, type and screen.
void AddUiCommands(Playtest& playtest);

} // namespace playtest
