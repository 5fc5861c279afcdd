/*
 * Registers GameSaverApplication, a component of the player module, with the component system.
 */
#include "player/PlayerTypes.h"

#include "engine/scene/ComponentType.h"
#include "player/GameSaverApplication.h"

namespace game {

void RegisterPlayerTypes() {
    RegisterComponents<GameSaverApplication>();
}

} // namespace game
