/*
 * Answers spatial queries through the Bullet world, which PhysicsWorld first brings up to date
 * with the game's transforms. Arguments are checked before Bullet sees them, and unusable ones
 * give an empty result. Both volume queries share one helper that tests a temporary shape.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

/// Higher than anything in a level. A much taller capsule is too imprecise and misses what it should touch.
constexpr float kSweepHeight = 100;
// Keeps the end point finite even when the caller asks for an infinite distance.
constexpr float kLongestRay = 10000;

struct Overlaps final : btCollisionWorld::ContactResultCallback {
    std::vector<Ref<Collider>> colliders;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet may pass the pair in either order. The probe is the one without a user pointer.
        const btCollisionObject& other = *(a->getCollisionObject()->getUserPointer() ? a : b)->getCollisionObject();
        const Ref<Collider> collider = Body::Of(other).GetCollider();
        // Bullet finishes one object before it tests the next, so points of the same collider
        // arrive in a row and a look at the last entry is enough.
        if (point.getDistance() <= 0 && (colliders.empty() || colliders.back() != collider))
            colliders.push_back(collider);
        return 0;
    }
};

std::vector<Ref<Collider>> Overlap(btCollisionShape&& shape, Vec3 center, LayerMask layers) {
    btCollisionObject probe;
    // The probe keeps just the pointer; the caller's temporary shape lives until this call
    // returns.
    probe.setCollisionShape(&shape);
    probe.getWorldTransform().setOrigin(ToBullet(center));
    Overlaps overlaps;
    PhysicsWorld::Get().Synchronised(layers).contactTest(&probe, overlaps);
    std::ranges::sort(overlaps.colliders, {}, [](const Ref<Collider>& collider) { return collider->InstanceId(); });
    return std::move(overlaps.colliders);
}

bool IsSphere(Vec3 center, float radius) {
    return IsFinite(center) && std::isfinite(radius) && radius > 0;
}

} // namespace

Vec3 Physics::Gravity() {
    return PhysicsWorld::Get().Gravity();
}

void Physics::SetGravity(Vec3 gravity) {
    // A refused value leaves the old gravity in force.
    if (IsFinite(gravity))
        PhysicsWorld::Get().SetGravity(gravity);
    else
        Log::Error("a gravity that is not finite is refused");
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const float length = std::min(maxDistance, kLongestRay);
    const Vec3 end = ray.origin + Normalized(ray.direction) * length;
    // Covers a NaN distance, a negative one and a ray too short to leave its origin.
    if (!IsFinite(end) || end == ray.origin || length < 0)
        return std::nullopt;
    btCollisionWorld::ClosestRayResultCallback hit(ToBullet(ray.origin), ToBullet(end));
    PhysicsWorld::Get().Synchronised(layers).rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
    if (!hit.hasHit())
        return std::nullopt;
    // The fraction refers to the capped length: 0.25 of a ray of 40 is a distance of 10.
    return RaycastHit{Body::Of(*hit.m_collisionObject).GetCollider(), FromBullet(hit.m_hitPointWorld),
                      Normalized(FromBullet(hit.m_hitNormalWorld)), hit.m_closestHitFraction * length};
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    if (!IsSphere(center, radius))
        return {};
    return Overlap(btSphereShape(radius), center, layers);
}

std::vector<Ref<Collider>> Physics::SweepSphereUp(Vec3 origin, float radius, LayerMask layers) {
    if (!IsSphere(origin, radius))
        return {};
    // The capsule's height runs between the centres of its caps, so raising it by half puts the
    // lower cap on the origin. From height 2 the centre lies at 52 and the caps at 2 and 102.
    return Overlap(btCapsuleShape(radius, kSweepHeight), origin + kUp * (kSweepHeight / 2), layers);
}

void Physics::Step(float seconds) {
    PhysicsWorld::Get().Step(seconds);
}

void Physics::RegisterTypes() {
    RegisterComponents<BoxCollider, SphereCollider, CapsuleCollider, PlaneCollider, Rigidbody, Joint>();
}

} // namespace engine
