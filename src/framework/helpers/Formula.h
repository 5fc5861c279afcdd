#pragma once

#include "foundation/Singleton.h"

namespace game {

/// The home of formulas that several subsystems share. So far every formula belongs to one of them.
class Formula : public Singleton<Formula> {};

} // namespace game
