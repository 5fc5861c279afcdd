#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

class btDiscreteDynamicsWorld;

namespace engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// What the simulation holds for one object: its collider, its rigid body and its joint, as far as it has them.
class Body {
public:
    Body(btDiscreteDynamicsWorld& world, GameObject& object);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    static bool IsWantedBy(const GameObject& object);
    static Body& Of(const btCollisionObject& native) { return *static_cast<Body*>(native.getUserPointer()); }
    static Body& Of(const btBroadphaseProxy& proxy) {
        return Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
    }

    /// The instance id of its object.
    int Id() const { return m_id; }
    /// How many objects lie above its own.
    int Depth() const { return m_depth; }
    int Layer() const { return m_layer; }
    Ref<Collider> GetCollider() const { return m_collider; }
    btRigidBody& Native() { return m_native; }

    bool IsDynamic() const { return m_isDynamic; }
    bool IsKinematic() const { return m_rigidbody && !m_isDynamic; }
    bool IsTrigger() const { return m_isTrigger; }
    bool IsSolid() const { return m_isSolid; }
    /// Part of the scenery: it has no rigid body and has never moved.
    bool IsFixed() const { return !m_rigidbody && !m_hasMoved; }

    /// Takes over what the object's components say now.
    void Configure();
    /// The joint that the object asks for and the body does not hold yet.
    Ref<Joint> MissingJoint() const;
    void Attach(Joint& joint, Body& connected);

    /// Goes where the game has put the transform.
    void FollowTransform();
    /// Puts the transform where the simulation has moved the body.
    void MoveTransform();

    /// Starts the rest damping, here and in all that is jointed to it.
    void Land();
    void Sleep();

private:
    void BuildShape();
    void SetUpDynamics();
    void TakePose();
    void DropJoint();
    void UpdateJoints();

    btDiscreteDynamicsWorld& m_world;
    Ref<Transform> m_transform;
    Ref<Collider> m_collider;
    Ref<Rigidbody> m_rigidbody;
    Ref<Joint> m_joint;
    int m_id;
    int m_depth = 0;
    int m_layer = 0;
    uint32_t m_poseVersion = 0;
    bool m_isDynamic = false;
    bool m_isTrigger = false;
    bool m_isSolid = false;
    bool m_hasMoved = false;
    bool m_hasLanded = false;
    bool m_wasAwake = false;
    bool m_isPoseRefused = false;
    Vec3 m_scale{1};
    Vec3 m_center; ///< From the object's origin to the centre of mass, in the object's axes and the world's scale.

    std::unique_ptr<btCollisionShape> m_shape;
    std::unique_ptr<btTypedConstraint> m_constraint;
    btRigidBody m_native;
};

} // namespace engine
