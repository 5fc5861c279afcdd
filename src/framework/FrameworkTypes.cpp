/*
 * Registers the framework's component classes with the engine layer, grouped by area, in a single
 * function.
 */
#include "framework/FrameworkTypes.h"

#include "framework/animation/Animator_Trigger.h"
#include "framework/animation/Animator_Trigger_People.h"
#include "framework/animation/Animator_Trigger_v1.h"
#include "framework/audio/AudioClipManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/root/GameRoot.h"
#include "framework/root/SetupGame.h"
#include "framework/scenes/LoadingCurtain.h"
#include "framework/scenes/SceneChangeController.h"
#include "framework/systems/CommonToolManager.h"
#include "framework/touch/MouseEventMgr.h"
#include "ui/popups/PopoutMgr.h"

namespace game {

void RegisterFrameworkTypes() {
    // A class missing from these lists is not registered here. Some of those named, such as
    // CommonTimeMgr and DragBackground, have no header of that name above and are declared through
    // another include.
    RegisterComponents<GameRoot, SetupGame, CommonToolManager, CommonTimeMgr>();
    RegisterComponents<SceneChangeController, ChangeSceneLoaing, LoadingCurtain>();
    RegisterComponents<AudioManager, AudioClipManager, AudioSourceClick>();
    RegisterComponents<Animator_Trigger, Animator_Trigger_People, Animator_Trigger_v1>();
    RegisterComponents<MouseEventMgr, DragBackground>();
}

} // namespace game
