#pragma once

namespace game {

/// How often a time-driven object wants to be stepped, and whether it takes part in catching up.
enum class ETimerUpdateType { UpdateIn30 = 0, UpdateIn60 = 1, NoNeedInPursue = 2, Update30NoPursue = 2 };

} // namespace game
