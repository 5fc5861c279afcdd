/*
 * Rebuilds the engine's current physics world in a separate Bullet world that can be stepped on
 * its own. The constructor copies each rigid body with a shape of its own, translates layers into
 * Bullet's group and mask bits, and then recreates the joints between the copies through a map
 * from original to copy. After that nothing refers back to the engine's world, so steps of the
 * copy leave it unchanged.
 */
#include "WorldCopy.h"

#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <unordered_map>

namespace bench {

using namespace engine;

namespace {

btDiscreteDynamicsWorld& EngineWorld() {
    // The cast to a reference throws std::bad_cast if the engine's world is of another kind.
    return dynamic_cast<btDiscreteDynamicsWorld&>(PhysicsWorld::Get().Synchronised({}));
}

/// The engine frees a shape whenever it rebuilds a body, so the copy has its own.
std::unique_ptr<btCollisionShape> CopyOf(const btCollisionShape& shape) {
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        return std::make_unique<btBoxShape>(static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin());
    case SPHERE_SHAPE_PROXYTYPE:
        return std::make_unique<btSphereShape>(static_cast<const btSphereShape&>(shape).getRadius());
    case STATIC_PLANE_PROXYTYPE: {
        const auto& plane = static_cast<const btStaticPlaneShape&>(shape);
        return std::make_unique<btStaticPlaneShape>(plane.getPlaneNormal(), plane.getPlaneConstant());
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        // Bullet's capsule constructors take the full length of the cylinder between the two caps,
        // while the getter gives half of it: a radius of 0.5 and a half height of 1 give a
        // cylinder of 2 and a capsule 3 long.
        const btScalar radius = capsule.getRadius(), cylinder = 2 * capsule.getHalfHeight();
        switch (capsule.getUpAxis()) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        default: return std::make_unique<btCapsuleShape>(radius, cylinder);
        }
    }
    default: throw std::logic_error("a shape of an unknown kind");
    }
}

std::unique_ptr<btRigidBody> CopyOf(const btRigidBody& source, btCollisionShape& shape) {
    const btScalar inverseMass = source.getInvMass();
    const btVector3 inverseInertia = source.getInvInertiaDiagLocal();
    // Bullet stores inverses but is constructed from the plain values. An inverse mass of 0.5
    // becomes a mass of 2; 0 stays 0, which Bullet reads as an immovable body or, for the inertia,
    // as an axis that does not turn.
    const auto invert = [](btScalar value) { return value == 0 ? 0 : 1 / value; };
    btRigidBody::btRigidBodyConstructionInfo info(
        invert(inverseMass), nullptr, &shape,
        {invert(inverseInertia.x()), invert(inverseInertia.y()), invert(inverseInertia.z())});
    info.m_friction = source.getFriction();
    info.m_restitution = source.getRestitution();
    info.m_linearDamping = source.getLinearDamping();
    info.m_angularDamping = source.getAngularDamping();
    info.m_linearSleepingThreshold = source.getLinearSleepingThreshold();
    info.m_angularSleepingThreshold = source.getAngularSleepingThreshold();
    // Used as the starting pose because the body is given no motion state.
    info.m_startWorldTransform = source.getWorldTransform();
    auto copy = std::make_unique<btRigidBody>(info);
    copy->setCollisionFlags(source.getCollisionFlags());
    // These flags matter when the body joins a world: unless BT_DISABLE_WORLD_GRAVITY is among
    // them, Bullet replaces a moving body's gravity with that of the world.
    copy->setFlags(source.getFlags());
    copy->setGravity(source.getGravity());
    copy->setLinearVelocity(source.getLinearVelocity());
    copy->setAngularVelocity(source.getAngularVelocity());
    copy->setLinearFactor(source.getLinearFactor());
    copy->setAngularFactor(source.getAngularFactor());
    copy->setCcdMotionThreshold(source.getCcdMotionThreshold());
    copy->setCcdSweptSphereRadius(source.getCcdSweptSphereRadius());
    copy->setDeactivationTime(source.getDeactivationTime());
    return copy;
}

} // namespace

// The order of the members matters, as they are destroyed from last to first. The world goes
// before the solver, broadphase, dispatcher and configuration it points to, joints go before the
// bodies they connect, and bodies before their shapes.
struct WorldCopy::World {
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

WorldCopy::WorldCopy() : m_world(std::make_unique<World>()) {
    btDiscreteDynamicsWorld& source = EngineWorld();
    const LayerMatrix layers(ProjectSettings()["collisions"]);
    // Bullet then updates the bounding boxes of active bodies only, so sleeping ones cost less in
    // a step.
    m_world->world.setForceUpdateAllAabbs(false);
    // Set before any body is added, since adding a body hands it the world's gravity.
    m_world->world.setGravity(source.getGravity());

    std::unordered_map<const btRigidBody*, btRigidBody*> copies;
    const btCollisionObjectArray& objects = source.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btRigidBody* original = btRigidBody::upcast(objects[i]);
        // Collision objects that are not rigid bodies are left out.
        if (!original)
            continue;
        const Body& body = Body::Of(*original);
        btCollisionShape& shape = *m_world->shapes.emplace_back(CopyOf(*original->getCollisionShape()));
        btRigidBody& copy = *m_world->bodies.emplace_back(CopyOf(*original, shape));
        // Bullet meets a pair when each one's group is in the other's mask; a trigger meets nothing in a step.
        const int group = static_cast<int>(1u << body.Layer());
        const int mask = body.IsSolid() ? static_cast<int>(layers.PartnersOf(body.Layer()).bits) : 0;
        m_world->world.addRigidBody(&copy, group, mask);
        // Has to follow the adding, which puts static bodies to sleep. The forced form also sets
        // the state where the plain setter would refuse.
        copy.forceActivationState(original->getActivationState());
        copies[original] = &copy;
    }
    for (int i = 0; i < source.getNumConstraints(); ++i) {
        // Joints of other kinds are skipped and do not count in Joints().
        auto* joint = dynamic_cast<btGeneric6DofSpring2Constraint*>(source.getConstraint(i));
        if (!joint)
            continue;
        // Both ends must be among the bodies copied above; for any other body at() throws
        // std::out_of_range.
        auto copy = std::make_unique<btGeneric6DofSpring2Constraint>(
            *copies.at(&joint->getRigidBodyA()), *copies.at(&joint->getRigidBodyB()), joint->getFrameOffsetA(),
            joint->getFrameOffsetB(), joint->getRotationOrder());
        btVector3 lower, upper;
        joint->getAngularLowerLimit(lower);
        joint->getAngularUpperLimit(upper);
        copy->setAngularLowerLimit(lower);
        copy->setAngularUpperLimit(upper);
        joint->getLinearLowerLimit(lower);
        joint->getLinearUpperLimit(upper);
        copy->setLinearLowerLimit(lower);
        copy->setLinearUpperLimit(upper);
        // The list owns the joint and the world only points to it. The last argument stops the two
        // joined bodies from colliding with each other.
        m_world->world.addConstraint(m_world->joints.emplace_back(std::move(copy)).get(), true);
    }
}

// Joints leave first, because removing one touches its two bodies and Bullet expects no constraint
// to refer to a body that is destroyed.
WorldCopy::~WorldCopy() {
    for (auto& joint : m_world->joints)
        m_world->world.removeConstraint(joint.get());
    for (auto& body : m_world->bodies)
        m_world->world.removeRigidBody(body.get());
}

void WorldCopy::Step() {
    // With zero substeps Bullet makes one step of exactly this length, without saving up time or
    // interpolating.
    m_world->world.stepSimulation(Time::kFixedDelta, 0);
}

int WorldCopy::Bodies() const {
    return static_cast<int>(m_world->bodies.size());
}

int WorldCopy::Joints() const {
    return static_cast<int>(m_world->joints.size());
}

} // namespace bench
