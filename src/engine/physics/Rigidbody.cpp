#include "engine/physics/Rigidbody.h"

#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

Body* DynamicBodyOf(const Rigidbody& rigidbody) {
    Body* body = PhysicsWorld::Get().BodyOf(rigidbody.Owner());
    return body && body->IsDynamic() ? body : nullptr;
}

} // namespace

template <class T>
void Rigidbody::Change(T& field, T value) {
    if (std::exchange(field, value) != value && IsActiveAndEnabled())
        PhysicsWorld::Get().Touch(Owner());
}

void Rigidbody::SetMass(float mass) {
    if (std::isfinite(mass) && mass > 0)
        Change(m_mass, mass);
    else
        Log::Error(Owner().Path() + ": a mass must be finite and above 0");
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    Change(m_isKinematic, kinematic);
}

void Rigidbody::SetCollisionDetectionMode(ECollisionDetectionMode mode) {
    Change(m_collisionDetectionMode, mode);
}

Vec3 Rigidbody::Velocity() const {
    Body* body = DynamicBodyOf(*this);
    return body ? FromBullet(body->Native().getLinearVelocity()) : Vec3(0);
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (Body* body = Accepts(velocity) ? DynamicBodyOf(*this) : nullptr) {
        body->Native().setLinearVelocity(ToBullet(velocity));
        body->Native().activate();
    }
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (Body* body = Accepts(velocity) ? DynamicBodyOf(*this) : nullptr) {
        body->Native().setAngularVelocity(ToBullet(velocity));
        body->Native().activate();
    }
}

bool Rigidbody::Accepts(Vec3 velocity) const {
    if (!IsFinite(velocity))
        Log::Error(Owner().Path() + ": a velocity that is not finite is refused");
    return IsFinite(velocity);
}

void Rigidbody::Sleep() {
    if (Body* body = m_isKinematic ? nullptr : DynamicBodyOf(*this))
        body->Sleep();
}

bool Rigidbody::IsSleeping() const {
    Body* body = DynamicBodyOf(*this);
    return !body || !body->Native().isActive();
}

void Rigidbody::EnableStep() {
    PhysicsWorld::Get().Touch(Owner());
}

void Rigidbody::DisableStep() {
    PhysicsWorld::Get().Touch(Owner());
}

void Rigidbody::Validate() const {
    if (!(m_mass > 0 && m_inertiaScale > 0))
        throw ContentError("mass and inertiaScale must be above 0");
}

} // namespace engine
