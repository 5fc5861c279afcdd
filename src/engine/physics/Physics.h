#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Queries see colliders and triggers as they are at the call, and list them in the order they were created.
namespace Physics {

Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = {});
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = {});
/// Whatever a sphere touches on its way straight up from `origin`.
std::vector<Ref<Collider>> SweepSphereUp(Vec3 origin, float radius, LayerMask layers = {});

/// For the engine: one fixed step, with its contact and trigger callbacks.
void Step(float seconds);
void RegisterTypes();

} // namespace Physics

} // namespace engine
