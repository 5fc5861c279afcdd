/*
 * Casts a ray from the main camera through a held pointer on each frame step and hands the nearest
 * point on the Floor layer to the hub.
 */
#include "gameplay/launcher/Floor.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/helpers/GameLayerManager.h"
#include "gameplay/level/GameController.h"

namespace game {

void Floor::FrameStep() {
    constexpr float kReach = 1000;

    // An empty camera stands for both a released pointer and no main camera.
    const Ref<Camera> camera = Input::PointerHeld() ? Camera::Main() : Ref<Camera>();
    if (!camera)
        return;
    const LayerMask floor = LayerMask::Of(GameLayerManager::GetLayerName(EGameLayer::Floor));
    if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()), kReach, floor))
        Hub().ClickFloor(hit->point);
}

} // namespace game
