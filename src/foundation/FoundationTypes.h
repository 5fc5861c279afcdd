#pragma once

namespace game {

/// Lets content name the foundation's components.
void RegisterFoundationTypes();

} // namespace game
