#pragma once

#include "data/KnownType.h"

#include <vector>

namespace csproto {

/// The protocol's share of the type model, in the order of the names.
std::vector<game::KnownType> MessageTypes();

/// An envelope and what travels in it. Each has a file of its own, because the codec takes long to compile.
std::vector<game::KnownType> RequestTypes();
std::vector<game::KnownType> ResponseTypes();

#define MESSAGE_TYPE(Name) game::KnownType::Of<Name>(#Name)

} // namespace csproto
