#pragma once

#include "data/KnownType.h"

#include <vector>

namespace csproto {

/// The protocol's share of the type model, in the order of the names.
std::vector<game::KnownType> MessageTypes();

} // namespace csproto
