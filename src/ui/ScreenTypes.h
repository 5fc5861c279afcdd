#pragma once

namespace game {

/// The components of the HUD, of the screens round a level, of the shop and of the other popups.
void RegisterScreenTypes();

} // namespace game
