/*
 * Builds a Bullet world of a floor, sleeping boxes and jointed ragdolls without the engine's
 * objects around them, to be stepped by hand. AddLoot and Launch both go through World::Add, which
 * owns what it creates, and Launch ties each limb to its torso with Join. Step advances the world
 * once and then raises the damping of ragdolls that have come down.
 */
#include "BareBullet.h"

#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "support/Ragdoll.h"

#include <btBulletDynamicsCommon.h>

namespace bench {

using namespace engine;

namespace {

enum EGroup { Floor = 1, Robber = 2, Loot = 4 };

} // namespace

// Members are destroyed in reverse order, so the world goes first, while the bodies it refers to
// still exist; then joints go before bodies, and bodies before shapes.
struct BareBullet::World {
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
    std::vector<size_t> flying; ///< The torsos among the bodies, each followed by its limbs.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    btRigidBody& Add(std::unique_ptr<btCollisionShape> shape, const btTransform& pose, float mass, EGroup group,
                     int meets) {
        btVector3 inertia;
        shape->calculateLocalInertia(mass, inertia);
        inertia *= group == Robber ? support::kRagdollInertiaScale : 1;
        btRigidBody& body = *bodies.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, shape.get(), inertia));
        shapes.push_back(std::move(shape));
        // No motion state supplies the pose, so it is set here, before the body joins the world:
        // its bounding box is computed on joining, and a sleeping body's box is not refreshed
        // later.
        body.setCenterOfMassTransform(pose);
        body.setFriction(1);
        // Clears the gyroscopic force that Bullet enables by default.
        body.setFlags(0);
        world.addRigidBody(&body, group, meets);
        return body;
    }

    // The pivot is in world space and is turned into each body's own frame, so both bodies must
    // already be in their poses.
    void Join(btRigidBody& limb, btRigidBody& torso, const btTransform& pivot) {
        auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(
            limb, torso, limb.getWorldTransform().inverseTimes(pivot), torso.getWorldTransform().inverseTimes(pivot));
        const btVector3 limits = ToBullet(glm::radians(Joint().Limits()));
        joint->setAngularLowerLimit(-limits);
        joint->setAngularUpperLimit(limits);
        // The last argument turns off collisions between the two joined bodies.
        world.addConstraint(joints.emplace_back(std::move(joint)).get(), true);
    }
};

BareBullet::BareBullet() : m_world(std::make_unique<World>()) {
    // Boxes are refreshed for active bodies alone, which keeps sleeping loot cheap.
    m_world->world.setForceUpdateAllAabbs(false);
    m_world->world.setGravity(ToBullet(Physics::Gravity()));
    // Two bodies collide when each one's mask has the other's group. Robbers and loot both name
    // the floor alone, so they pass through each other.
    m_world->Add(std::make_unique<btStaticPlaneShape>(ToBullet(kUp), 0), btTransform::getIdentity(), 0, Floor,
                 Robber | Loot);
}

BareBullet::~BareBullet() = default;

void BareBullet::AddLoot(Vec3 center, Vec3 size) {
    const btTransform pose(btQuaternion::getIdentity(), ToBullet(center));
    m_world->Add(std::make_unique<btBoxShape>(ToBullet(size / 2.f)), pose, 10, Loot, Floor)
        .forceActivationState(ISLAND_SLEEPING);
}

void BareBullet::Launch(Vec3 from, Vec3 to, float yaw) {
    const btTransform root(btQuaternion(ToBullet(kUp), glm::radians(yaw)), ToBullet(from));
    const auto at = [&](Vec3 local) { return root * btTransform(btQuaternion::getIdentity(), ToBullet(local)); };
    // Taken before the torso is added, this is its index: with the floor at 0 and 120 pieces of
    // loot, the first torso is 121.
    m_world->flying.push_back(m_world->bodies.size());
    btRigidBody* torso = nullptr;
    for (const support::RagdollPart& part : support::kRagdollParts) {
        // Bullet's capsule height leaves out the two round caps, hence the two radii taken off.
        btRigidBody& body = m_world->Add(std::make_unique<btCapsuleShape>(part.radius, part.height - 2 * part.radius),
                                         at(part.joint + part.center), part.mass, Robber, Floor);
        if (torso)
            m_world->Join(body, *torso, at(part.joint));
        else
            torso = &body;
    }
    torso->setLinearVelocity(ToBullet(support::LaunchVelocity(from, to)));
}

void BareBullet::Step() {
    // With zero substeps allowed, Bullet makes one step of exactly the given length instead of
    // interpolating.
    m_world->world.stepSimulation(Time::kFixedDelta, 0);
    // Dropping the torso's index means that the damping is set once per ragdoll, and stays.
    std::erase_if(m_world->flying, [&](size_t torso) {
        if (m_world->bodies[torso]->getCenterOfMassPosition().y() > 0.8f)
            return false;
        for (size_t part = 0; part < support::kRagdollParts.size(); ++part)
            m_world->bodies[torso + part]->setDamping(support::kRagdollRestDamping, support::kRagdollRestDamping);
        return true;
    });
}

} // namespace bench
