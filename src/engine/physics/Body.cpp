/*
 * Ties one scene object to one Bullet rigid body and carries poses both ways. The native body is
 * set up from the object's running collider and rigidbody; after that, changes to the transform
 * are pushed into the simulation and simulated motion is written back. The transform's version as
 * of the last exchange is remembered, so that a body does not mistake its own write for a move by
 * hand. The body that owns a joint is body A of its constraint, which is how loops over
 * constraints find the owner.
 */
#include "engine/physics/Body.h"

#include "engine/core/Log.h"

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

constexpr float kSmallestScale = 1e-3f;
/// Bullet raises an error and stops simulating a body beyond about this.
constexpr float kWorldLimit = 1e5f;
/// A step longer than this is swept, when the body asks for it.
constexpr float kSweptStep = 1;
/// The middle angle of a joint must stay short of a right angle.
constexpr float kLargestTwist = 85;

template <class T>
Ref<T> Running(const GameObject& object) {
    T* component = object.FindComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

Vec3 ScaleOf(const Transform& transform) {
    // A mirrored scale of -2 counts as 2 and a scale of 0 as 0.001, so no shape is degenerate.
    const Vec3 scale = glm::abs(transform.LossyScale());
    return IsFinite(scale) ? glm::max(scale, kSmallestScale) : Vec3(1);
}

// Bullet takes a quaternion's w last, whereas `Quat` is constructed with it first.
btTransform PoseOf(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape) {
    using enum ColliderShape::EKind;
    switch (shape.kind) {
    case Box: return std::make_unique<btBoxShape>(ToBullet(shape.halfSize));
    case Sphere: return std::make_unique<btSphereShape>(shape.radius);
    case Plane: return std::make_unique<btStaticPlaneShape>(ToBullet(kUp), 0);
    case Capsule: break;
    }
    // The length given to Bullet leaves out the round caps: a radius of 0.5 and a cylinder of 1
    // make a capsule 2 long.
    if (shape.axis == EAxis::X)
        return std::make_unique<btCapsuleShapeX>(shape.radius, shape.cylinder);
    if (shape.axis == EAxis::Z)
        return std::make_unique<btCapsuleShapeZ>(shape.radius, shape.cylinder);
    return std::make_unique<btCapsuleShape>(shape.radius, shape.cylinder);
}

} // namespace

Body::Body(btDiscreteDynamicsWorld& world, GameObject& object)
    : m_world(world), m_transform(object.GetTransform()), m_id(object.InstanceId()), m_native(0, nullptr, nullptr) {
    m_native.setUserPointer(this);
}

Body::~Body() {
    // Constraints point to both bodies, so they must go before this one does, including those
    // owned by other bodies. Each drop takes one off the count, which ends the loop.
    while (m_native.getNumConstraintRefs() > 0)
        Of(m_native.getConstraintRef(0)->getRigidBodyA()).DropJoint();
    if (m_native.isInWorld())
        m_world.removeRigidBody(&m_native);
}

bool Body::IsWantedBy(const GameObject& object) {
    return Running<Collider>(object) || Running<Rigidbody>(object);
}

void Body::Configure() {
    const GameObject& object = m_transform->Owner();
    // Read before the fields below change, so that a sleeping body is not woken by being set up
    // again.
    const bool staysAsleep = m_isDynamic && !m_native.isActive();
    if (m_native.isInWorld())
        m_world.removeRigidBody(&m_native);

    m_collider = Running<Collider>(object);
    m_rigidbody = Running<Rigidbody>(object);
    m_layer = object.Layer();
    m_isDynamic = m_rigidbody && !m_rigidbody->m_isKinematic;
    m_isTrigger = m_collider && m_collider->IsTrigger();
    m_isSolid = m_collider && !m_isTrigger;
    m_depth = 0;
    for (Ref<Transform> above = m_transform->Parent(); above; above = above->Parent())
        ++m_depth;

    // The inertia needs the shape and the pose needs the collider's centre, so the shape comes
    // first. All three precede the adding, as Bullet looks at mass and flags when it takes a body
    // in.
    BuildShape();
    SetUpDynamics();
    TakePose();
    m_world.addRigidBody(&m_native);
    // Starting asleep applies until the body has first moved; later set-ups leave it awake.
    if (!m_isDynamic || staysAsleep || (m_rigidbody->m_startAsleep && !m_hasMoved))
        Sleep();
    else
        m_native.activate();
    UpdateJoints();
}

void Body::BuildShape() {
    m_scale = ScaleOf(*m_transform);
    // A body without a collider touches nothing; the ball only gives it an inertia.
    m_shape = MakeShape(m_collider ? m_collider->Shape(m_scale) : ColliderShape{.radius = 0.5f});
    m_native.setCollisionShape(m_shape.get());
    if (m_collider) {
        m_center = m_collider->Center() * m_scale;
        m_native.setFriction(m_collider->Friction());
    }
}

void Body::SetUpDynamics() {
    if (!m_isDynamic) {
        // Bullet treats a body without mass as static, so a kinematic one moves through its
        // transform alone.
        m_native.setMassProps(0, {0, 0, 0});
        return;
    }
    btVector3 inertia;
    m_shape->calculateLocalInertia(m_rigidbody->m_mass, inertia);
    m_native.setMassProps(m_rigidbody->m_mass, inertia * m_rigidbody->m_inertiaScale);
    m_native.setFlags(m_rigidbody->m_useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    // This clears gravity left from an earlier set-up. A body that uses gravity gets the world's
    // when it is added.
    m_native.setGravity({0, 0, 0});
    const bool isSwept = m_rigidbody->m_collisionDetectionMode != ECollisionDetectionMode::Discrete;
    // A threshold of 0 turns sweeping off.
    m_native.setCcdMotionThreshold(isSwept && m_isSolid ? kSweptStep : 0);
    m_native.setCcdSweptSphereRadius(0.1f);
}

void Body::TakePose() {
    // The version is noted even for a refused pose, so the same pose is not tried again.
    m_poseVersion = m_transform->WorldVersion();
    const Quat rotation = m_transform->Rotation();
    const Vec3 center = m_transform->Position() + rotation * m_center;
    // Written as a negated "less than" so that NaN is refused too. The exchange keeps the error to
    // one message for a run of refused poses.
    const bool wasRefused = std::exchange(m_isPoseRefused, !IsFinite(rotation) || !(glm::length(center) < kWorldLimit));
    if (!m_isPoseRefused)
        m_native.setCenterOfMassTransform(PoseOf(center, rotation));
    else if (!wasRefused)
        Log::Error(m_transform->Owner().Path() + ": a body's pose that is not finite is refused");
}

void Body::FollowTransform() {
    if (m_transform->WorldVersion() == m_poseVersion)
        return;
    const btTransform before = m_native.getWorldTransform();
    // A new scale needs a new shape and so a full set-up; otherwise the pose will do.
    if (glm::distance(ScaleOf(*m_transform), m_scale) > kSmallestScale)
        Configure();
    else
        TakePose();
    // The version can change while the pose stays the same, and that must not wake a sleeping
    // body.
    if (m_native.getWorldTransform() == before)
        return;
    m_hasMoved = true;
    m_native.activate();
    m_world.updateSingleAabb(&m_native);
}

void Body::MoveTransform() {
    // The step in which a body falls asleep still moves it.
    const bool isAwake = m_isDynamic && m_native.isActive();
    // Skips the write when the body was asleep last time and still is. With awake, asleep, asleep,
    // the first two calls write and the third returns.
    if (!std::exchange(m_wasAwake, isAwake) && !isAwake)
        return;
    m_hasMoved = true;
    const btQuaternion turn = m_native.getWorldTransform().getRotation();
    const Quat rotation(turn.w(), turn.x(), turn.y(), turn.z());
    // The native body sits at the collider's centre, so the turned offset is taken off: a centre 1
    // above the object and a body at height 3 put an unturned object at height 2.
    m_transform->SetPositionAndRotation(FromBullet(m_native.getCenterOfMassPosition()) - rotation * m_center, rotation);
    m_poseVersion = m_transform->WorldVersion();
}

void Body::Sleep() {
    m_native.setLinearVelocity({0, 0, 0});
    m_native.setAngularVelocity({0, 0, 0});
    m_native.forceActivationState(ISLAND_SLEEPING);
    // Keeps `MoveTransform` from writing a pose back for a body that was put to sleep here.
    m_wasAwake = false;
}

void Body::Land() {
    // The flag is set before the landing spreads over the joints, so that bodies linked to each
    // other do not call back and forth without end. A body that is not dynamic stops the spread.
    if (!m_isDynamic || std::exchange(m_hasLanded, true))
        return;
    m_native.setDamping(m_rigidbody->m_restDamping, m_rigidbody->m_restDamping);
    for (int i = 0; i < m_native.getNumConstraintRefs(); ++i) {
        Of(m_native.getConstraintRef(i)->getRigidBodyA()).Land();
        Of(m_native.getConstraintRef(i)->getRigidBodyB()).Land();
    }
}

Ref<Joint> Body::MissingJoint() const {
    return m_constraint ? nullptr : Running<Joint>(m_transform->Owner());
}

void Body::Attach(Joint& joint, Body& connected) {
    // Both frames come from one pivot in the world, so the pose at the time of attaching becomes
    // the joint's zero angle. The linear limits keep their default of zero, which holds the two
    // pivots together.
    const btTransform pivot = PoseOf(m_transform->TransformPoint(joint.Anchor()), m_transform->Rotation());
    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        m_native, connected.m_native, m_native.getWorldTransform().inverseTimes(pivot),
        connected.m_native.getWorldTransform().inverseTimes(pivot));
    // A middle limit of 120 becomes 85, and the joint then turns from -85 to 85 degrees.
    const btVector3 limits = ToBullet(glm::radians(glm::min(joint.Limits(), Vec3(180, kLargestTwist, 180))));
    constraint->setAngularLowerLimit(-limits);
    constraint->setAngularUpperLimit(limits);

    m_joint = joint;
    m_constraint = std::move(constraint);
    // Passing true stops the two bodies from colliding, and also makes Bullet list the constraint
    // on both of them, which every loop over `getNumConstraintRefs` relies on.
    m_world.addConstraint(m_constraint.get(), true);
    UpdateJoints();
}

void Body::DropJoint() {
    // The world keeps a plain pointer, so the constraint leaves it before being freed.
    m_world.removeConstraint(m_constraint.get());
    m_constraint.reset();
}

void Body::UpdateJoints() {
    if (m_constraint && !(m_joint && m_joint->IsActiveAndEnabled()))
        DropJoint();
    for (int i = 0; i < m_native.getNumConstraintRefs(); ++i) {
        btTypedConstraint& constraint = *m_native.getConstraintRef(i);
        // Between two bodies that are not dynamic there is nothing to solve, so the constraint
        // rests until one of them becomes dynamic.
        constraint.setEnabled(Of(constraint.getRigidBodyA()).m_isDynamic || Of(constraint.getRigidBodyB()).m_isDynamic);
    }
}

} // namespace engine
