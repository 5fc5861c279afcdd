#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

enum class ECollisionDetectionMode {
    Discrete,
    ContinuousSpeculative, ///< A step long enough to pass through something is swept first.
};
BOOST_DESCRIBE_ENUM(ECollisionDetectionMode, Discrete, ContinuousSpeculative)

/// Lets forces move its object, in the shape of the collider on that same object. Without one it only falls.
/// Setting the transform puts the body there and keeps its velocity.
class Rigidbody final : public Component {
public:
    float Mass() const { return m_mass; }
    void SetMass(float mass);
    /// A kinematic body goes where its transform goes, and still reports its contacts.
    bool IsKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return m_useGravity; }
    ECollisionDetectionMode CollisionDetectionMode() const { return m_collisionDetectionMode; }
    void SetCollisionDetectionMode(ECollisionDetectionMode mode);

    /// A body that is kinematic or inactive has none and takes none. The angular one is in radians a second.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 velocity);

    /// It rests, at no cost, until it is touched, moved or given a velocity.
    void Sleep();
    bool IsSleeping() const;

    void EnableStep() override;
    void DisableStep() override;
    void Validate() const override;

private:
    friend class Body;

    template <class T>
    void Change(T& field, T value);
    bool Accepts(Vec3 velocity) const;

    float m_mass = 1;
    bool m_isKinematic = false;
    bool m_useGravity = true;
    bool m_startAsleep = false; ///< It rests where it was authored, even in the air, until it is first moved.
    /// Above 1 it turns more slowly, which keeps light limbs from whirling.
    float m_inertiaScale = 1;
    /// The share of its speed that it loses a second once it, or a body jointed to it, has touched something.
    /// Nothing slows it in flight, so it lands where ballistics say.
    float m_restDamping = 0;
    ECollisionDetectionMode m_collisionDetectionMode = ECollisionDetectionMode::Discrete;

    AUTHORED_FIELDS(Rigidbody, Component, m_mass, m_isKinematic, m_useGravity, m_startAsleep, m_inertiaScale,
                    m_restDamping, m_collisionDetectionMode)
};

} // namespace engine
