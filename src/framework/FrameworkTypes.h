#pragma once

namespace game {

/// Lets content name the framework's components.
void RegisterFrameworkTypes();

} // namespace game
