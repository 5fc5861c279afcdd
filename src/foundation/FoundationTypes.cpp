#include "foundation/FoundationTypes.h"

#include "foundation/timers/TimersManager.h"

namespace game {

void RegisterFoundationTypes() {
    RegisterComponents<TimersManager>();
}

} // namespace game
