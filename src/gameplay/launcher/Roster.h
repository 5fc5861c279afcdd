#pragma once

#include "gameplay/robber/PeopleData.h"

#include <memory>
#include <span>
#include <vector>

namespace game {

/// The crew, in the order in which they are fired.
using Roster = std::vector<std::shared_ptr<PeopleData>>;

/// The kind of each member of a crew of `size`, the most notorious first. Every kind gets its share and at least one
/// member, so a small crew may have more members than can be out at once.
std::vector<const ROBBER_DATA*> ComposeCrew(std::span<const ROBBER_DATA* const> kinds, int size);

} // namespace game
