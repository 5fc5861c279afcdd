#include "gameplay/Placement.h"

#include "engine/navigation/NavMeshAgent.h"

namespace game {

void Face(Transform& who, Vec3 point) {
    // Nearer than this, the direction is rounding noise and would make it spin.
    constexpr float kNearest = 1e-3f;
    if (GroundDistance(who.Position(), point) > kNearest)
        who.LookAt(AtHeight(point, who.Position().y));
}

void FaceSteering(NavMeshAgent& agent) {
    if (!agent.IsStopped())
        Face(agent.GetTransform(), agent.SteeringTarget());
}

void PlaceUnder(GameObject& object, Ref<Transform> parent) {
    Transform& transform = object.GetTransform();
    transform.SetParent(parent, false);
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
}

} // namespace game
