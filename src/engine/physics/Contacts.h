#pragma once

#include "engine/physics/Collider.h"

namespace engine {

struct Collision {
    Ref<Collider> collider; ///< The other one.
    Vec3 point;

    GameObject& Other() const { return collider->Owner(); }
};

/// For a component on the same object as a solid collider. Contacts are reported between bodies that forces move
/// and anything they hit, and between a kinematic body and whatever else moves or has a `Rigidbody`.
class IContactListener {
public:
    virtual void OnCollisionEnter(const Collision& collision) = 0;

protected:
    ~IContactListener() = default;
};

/// For a component on the object of a trigger, or of a collider that enters one.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& other) = 0;

protected:
    ~ITriggerListener() = default;
};

} // namespace engine
