/*
 * Registers component types in three calls, for managers and scene loading, for the rig and for
 * camera shake; a further foundation component that content is to name has to be added to one of
 * them.
 */
#include "foundation/FoundationTypes.h"

#include "foundation/resources/ObjectManager.h"
#include "foundation/rig/AnimationController.h"
#include "foundation/rig/BoneController.h"
#include "foundation/rig/ModelController.h"
#include "foundation/rig/petbone.h"
#include "foundation/scenes/LoaderManager.h"
#include "foundation/shake/CameraShakeManager.h"
#include "foundation/timers/TimersManager.h"

namespace game {

void RegisterFoundationTypes() {
    RegisterComponents<TimersManager, ObjectManager, LoadRequestedScene>();
    RegisterComponents<AnimationController, BoneController, ModelController, petbone>();
    RegisterComponents<CameraShakeManager, WHCameraShake>();
}

} // namespace game
