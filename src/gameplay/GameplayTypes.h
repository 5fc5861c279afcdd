#pragma once

namespace game {

/// Lets content name the components of a level.
void RegisterGameplayTypes();

} // namespace game
