/*
 * Casts a ray from its object's camera, up to 1000 units long, against the layers of the event
 * mask.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

Ref<GameObject> PhysicsRaycaster::Raycast(Vec2 screenPoint) const {
    constexpr float kReach = 1000;
    const auto hit = Physics::Raycast(GetComponent<Camera>()->ScreenPointToRay(screenPoint), kReach, m_eventMask);
    return hit ? &hit->collider->Owner() : nullptr;
}

} // namespace engine
