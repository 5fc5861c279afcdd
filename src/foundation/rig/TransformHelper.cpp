/*
 * Finds transforms by name, by distance, and by tag within a view cone. The searches return
 * references to existing transforms, and finding nothing gives a null reference or an empty list.
 */
#include "foundation/rig/TransformHelper.h"

#include "engine/physics/Physics.h"

namespace game::TransformHelper {

Ref<Transform> FindChildWithName(Ref<Transform> TF, std::string_view name) {
    if (TF->Name() == name)
        return TF;
    for (int i = 0; i < TF->ChildCount(); ++i) {
        if (const Ref<Transform> found = FindChildWithName(TF->Child(i), name))
            return found;
    }
    return {};
}

Ref<Transform> GetMinDistance(Ref<Transform> TF, const std::vector<Ref<Transform>>& targets) {
    const auto nearest = std::ranges::min_element(
        targets, {}, [&](Ref<Transform> target) { return glm::distance(TF->Position(), target->Position()); });
    return nearest == targets.end() ? nullptr : *nearest;
}

std::vector<Ref<Transform>> CalculateAroundObject(Ref<Transform> TF, float distance, float angle,
                                                  const std::vector<std::string>& targetTags) {
    std::vector<Ref<Transform>> around;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(TF->Position(), distance)) {
        const Vec3 way = collider->GetTransform().Position() - TF->Position();
        // The sphere can also catch colliders that merely reach into it, so the distance to the
        // collider's own position is checked again. An angle of 90 accepts less than 45 degrees to
        // either side.
        if (glm::length(way) <= distance && AngleBetween(TF->Forward(), way) < angle / 2)
            around.insert(around.end(), std::ranges::count(targetTags, collider->Owner().Tag()),
                          collider->GetTransform());
    }
    return around;
}

} // namespace game::TransformHelper
