/*
 * Turns authored sizes into world-scale shapes and reports changes to PhysicsWorld. Touching an
 * object merely queues it: its body is reconfigured at the next query or step.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::EnableStep() {
    PhysicsWorld::Get().Touch(Owner());
}

void Collider::DisableStep() {
    PhysicsWorld::Get().Touch(Owner());
}

void Collider::HierarchyNotice() {
    if (IsActiveAndEnabled())
        PhysicsWorld::Get().Touch(Owner());
}

void Collider::Validate() const {
    if (Owner().GetComponents<Collider>().size() > 1)
        throw ContentError("an object has one collider at most: put the others on children");
}

ColliderShape BoxCollider::Shape(Vec3 scale) const {
    return {.kind = ColliderShape::EKind::Box, .halfSize = m_size * scale * 0.5f};
}

ColliderShape SphereCollider::Shape(Vec3 scale) const {
    // A sphere cannot stretch, so the largest scale wins: radius 0.5 at scale (1, 2, 3) gives 1.5.
    return {.kind = ColliderShape::EKind::Sphere, .radius = m_radius * std::max({scale.x, scale.y, scale.z})};
}

ColliderShape CapsuleCollider::Shape(Vec3 scale) const {
    const int axis = static_cast<int>(m_axis);
    // The two axes across the capsule set its radius; for Y they are Z and X.
    const float radius = m_radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    return {.kind = ColliderShape::EKind::Capsule,
            .radius = radius,
            .cylinder = std::max(0.f, m_height * scale[axis] - 2 * radius),
            .axis = m_axis};
}

} // namespace engine
