/*
 * Runs the same scene in Bullet's own world and in IslandWorld and demands bit-for-bit equal
 * motion. The yard is a template over the world type, so both sides get the same bodies and joints
 * in the same order, which matters because the solver's result depends on order. After 240 steps
 * the positions and rotations are compared without tolerance.
 */
#include "engine/physics/IslandWorld.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

/// Chains of boxes dropped apart on a floor, each chain an island of its own, some of them tumbling onto others.
template <class World>
struct Yard {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // The world keeps pointers to the four parts above it, so they have to be declared first.
    World world{&dispatcher, &broadphase, &solver, &configuration};
    btStaticPlaneShape floorShape{{0, 1, 0}, 0};
    btBoxShape box{{0.3f, 0.3f, 0.3f}};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;

    explicit Yard(int batchSize) {
        // Bullet gathers small islands until a batch holds this many constraints: 1 solves them
        // one by one, 128 merges several.
        world.getSolverInfo().m_minimumSolverBatchSize = batchSize;
        // Added first, the floor becomes body 0 and the first box body 1, which the final checks
        // rely on.
        Add(0, &floorShape, btVector3(0, 0, 0));
        for (int chain = 0; chain < 12; ++chain) {
            // Four chains to a row, each row higher and shifted in z: chain 5 starts at (1.5, 3,
            // 0.4).
            const btVector3 start(float(chain % 4) * 1.5f, 1 + float(chain / 4) * 2, float(chain / 4) * 0.4f);
            btRigidBody* previous = nullptr;
            for (int link = 0; link < 3; ++link) {
                btRigidBody& body = Add(1, &box, start + btVector3(0.7f * float(link), 0.2f * float(link), 0));
                body.setAngularVelocity(btVector3(float(chain), 1, float(link)));
                // The two pivots add up to (0.7, 0.2, 0), exactly the offset between links, so the
                // joints start without strain.
                if (previous)
                    Join(*previous, body, btVector3(0.35f, 0.1f, 0), btVector3(-0.35f, -0.1f, 0));
                previous = &body;
            }
        }
    }

    btRigidBody& Add(float mass, btCollisionShape* shape, const btVector3& at) {
        btVector3 inertia(0, 0, 0);
        // A mass of zero makes the body static, and it keeps zero inertia.
        if (mass > 0)
            shape->calculateLocalInertia(mass, inertia);
        auto& body = *bodies.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, shape, inertia));
        // Placed before it joins the world, which works out its bounding box on adding it.
        body.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        world.addRigidBody(&body);
        return body;
    }

    void Join(btRigidBody& a, btRigidBody& b, const btVector3& onA, const btVector3& onB) {
        // The last argument turns off collisions between the two joined boxes.
        world.addConstraint(joints.emplace_back(std::make_unique<btPoint2PointConstraint>(a, b, onA, onB)).get(), true);
    }
};

TEST(IslandWorld, MovesEveryBodyExactlyAsBulletsOwnWorldDoes) {
    for (const int batchSize : {1, 128}) {
        Yard<btDiscreteDynamicsWorld> reference(batchSize);
        Yard<IslandWorld> ours(batchSize);
        for (int step = 0; step < 240; ++step) {
            // With zero substeps Bullet takes the given time as one single step, so neither world
            // interpolates.
            reference.world.stepSimulation(1.f / 60, 0);
            ours.world.stepSimulation(1.f / 60, 0);
        }
        for (size_t i = 0; i < ours.bodies.size(); ++i) {
            const btTransform &expected = reference.bodies[i]->getWorldTransform(),
                              &actual = ours.bodies[i]->getWorldTransform();
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_EQ(actual.getOrigin()[axis], expected.getOrigin()[axis]) << batchSize << " body " << i;
                EXPECT_EQ(actual.getRotation()[axis], expected.getRotation()[axis]) << batchSize << " body " << i;
            }
        }
        // The chains have come down onto the floor and were solved there, not merely left to fall.
        EXPECT_LT(ours.bodies[1]->getWorldTransform().getOrigin().y(), 0.8f) << batchSize;
        // The box starts at height 1 and would lie flat at 0.3; anything below 0.1 has sunk into
        // the floor.
        EXPECT_GT(ours.bodies[1]->getWorldTransform().getOrigin().y(), 0.1f) << batchSize;
    }
}

} // namespace
