#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

enum class EAxis { X, Y, Z };
BOOST_DESCRIBE_ENUM(EAxis, X, Y, Z)

/// A collider's solid as it is in the world's scale, about its centre.
struct ColliderShape {
    enum class EKind { Box, Sphere, Capsule, Plane };

    EKind kind = EKind::Sphere;
    Vec3 halfSize;
    float radius = 0;
    float cylinder = 0; ///< A capsule's length between its caps.
    EAxis axis = EAxis::Y;
};

/// Gives its object a shape; an object has one at most. A `Rigidbody` on the same object moves it. Without one it
/// goes wherever its transform goes. What it meets follows from its layer and `collisions` in the settings.
class Collider : public Component {
public:
    Vec3 Center() const { return m_center; }
    /// A trigger stops nothing and reports what enters it.
    bool IsTrigger() const { return m_isTrigger; }
    float Friction() const { return m_friction; }
    virtual ColliderShape Shape(Vec3 scale) const = 0;

    void EnableStep() override;
    void DisableStep() override;
    void HierarchyNotice() override;
    void Validate() const override;

private:
    Vec3 m_center;
    bool m_isTrigger = false;
    float m_friction = 1;

    AUTHORED_FIELDS(Collider, Component, m_center, m_isTrigger, m_friction)
};

class BoxCollider final : public Collider {
public:
    ColliderShape Shape(Vec3 scale) const override;

private:
    Vec3 m_size{1};

    AUTHORED_FIELDS(BoxCollider, Collider, m_size)
};

class SphereCollider final : public Collider {
public:
    ColliderShape Shape(Vec3 scale) const override;

private:
    float m_radius = 0.5f;

    AUTHORED_FIELDS(SphereCollider, Collider, m_radius)
};

class CapsuleCollider final : public Collider {
public:
    ColliderShape Shape(Vec3 scale) const override;

private:
    float m_radius = 0.5f;
    float m_height = 2; ///< From tip to tip.
    EAxis m_axis = EAxis::Y;

    AUTHORED_FIELDS(CapsuleCollider, Collider, m_radius, m_height, m_axis)
};

/// Everything below the object, without end: a floor that nothing falls through or off.
class PlaneCollider final : public Collider {
public:
    ColliderShape Shape(Vec3) const override { return {.kind = ColliderShape::EKind::Plane}; }
};

} // namespace engine
