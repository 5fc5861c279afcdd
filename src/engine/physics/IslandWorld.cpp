/*
 * Solves contacts and joints island by island. The joints are sorted by island next to a list of
 * their island numbers, Bullet's island manager then hands over one island at a time, and Batch
 * looks up its joints and collects work for the solver. A last flush solves what is still waiting.
 */
#include "engine/physics/IslandWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletDynamics/ConstraintSolver/btConstraintSolver.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <span>

namespace engine {
namespace {

/// A joint belongs to the island of its first body, or of its second when the first is fixed.
int IslandOf(const btTypedConstraint& joint) {
    const int first = joint.getRigidBodyA().getIslandTag();
    // Fixed bodies carry a negative tag. A joint between two of them keeps a negative number and
    // sorts to the front, where the search for an island does not find it.
    return first >= 0 ? first : joint.getRigidBodyB().getIslandTag();
}

struct ByIsland {
    bool operator()(const btTypedConstraint* a, const btTypedConstraint* b) const {
        return IslandOf(*a) < IslandOf(*b);
    }
};

template <class T>
T** Start(btAlignedObjectArray<T*>& items) {
    // An empty array has no first element to point at; the solver gets null with a count of zero.
    return items.size() > 0 ? &items[0] : nullptr;
}

} // namespace

/// Gathers small islands until they are worth a call of the solver.
struct IslandWorld::Batch final : btSimulationIslandManager::IslandCallback {
    btContactSolverInfo& info;
    btConstraintSolver& solver;
    btDispatcher& dispatcher;
    btIDebugDraw* drawer;
    // Entry i of the joints belongs to entry i of the islands. Both are views, so the arrays
    // behind them must not be resized while the batch lives.
    std::span<btTypedConstraint*> joints;
    std::span<const int> islands;
    btAlignedObjectArray<btCollisionObject*> batchBodies;
    btAlignedObjectArray<btPersistentManifold*> batchManifolds;
    btAlignedObjectArray<btTypedConstraint*> batchJoints;

    Batch(btContactSolverInfo& info, btConstraintSolver& solver, btDispatcher& dispatcher, btIDebugDraw* drawer,
          std::span<btTypedConstraint*> joints, std::span<const int> islands)
        : info(info), solver(solver), dispatcher(dispatcher), drawer(drawer), joints(joints), islands(islands) {}

    void processIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
                       int island) override {
        // A negative island means that Bullet is not splitting the world: everything comes in one
        // call, so every joint goes with it.
        if (island < 0) {
            solver.solveGroup(bodies, bodyCount, manifolds, manifoldCount, joints.data(), int(joints.size()), info,
                              drawer, &dispatcher);
            return;
        }
        // With islands {2, 2, 5}, island 5 gives the range from 2 to 3: one joint, starting at the
        // third. An island without joints gives an empty range.
        const auto [first, last] = std::ranges::equal_range(islands, island);
        btTypedConstraint** own = joints.data() + (first - islands.begin());
        const int ownCount = int(last - first);
        if (info.m_minimumSolverBatchSize <= 1) {
            solver.solveGroup(bodies, bodyCount, manifolds, manifoldCount, own, ownCount, info, drawer, &dispatcher);
            return;
        }
        // Copied, because the island manager reuses its list of bodies for the next island.
        for (int i = 0; i < bodyCount; ++i)
            batchBodies.push_back(bodies[i]);
        for (int i = 0; i < manifoldCount; ++i)
            batchManifolds.push_back(manifolds[i]);
        for (int i = 0; i < ownCount; ++i)
            batchJoints.push_back(own[i]);
        // Bodies do not count. With a minimum of 4, three manifolds and one joint still wait, and
        // one more of either sends them off.
        if (batchJoints.size() + batchManifolds.size() > info.m_minimumSolverBatchSize)
            Flush();
    }

    void Flush() {
        solver.solveGroup(Start(batchBodies), batchBodies.size(), Start(batchManifolds), batchManifolds.size(),
                          Start(batchJoints), batchJoints.size(), info, drawer, &dispatcher);
        batchBodies.resize(0);
        batchManifolds.resize(0);
        batchJoints.resize(0);
    }
};

void IslandWorld::solveConstraints(btContactSolverInfo& info) {
    // The island tags must be current here; Bullet works them out earlier in the step.
    m_sortedConstraints.resize(m_constraints.size());
    for (int i = 0; i < m_constraints.size(); ++i)
        m_sortedConstraints[i] = m_constraints[i];
    m_sortedConstraints.quickSort(ByIsland());
    m_islandOfJoint.resize(size_t(m_sortedConstraints.size()));
    for (int i = 0; i < m_sortedConstraints.size(); ++i)
        m_islandOfJoint[size_t(i)] = IslandOf(*m_sortedConstraints[i]);

    Batch batch(info, *m_constraintSolver, *getDispatcher(), getDebugDrawer(),
                {Start(m_sortedConstraints), size_t(m_sortedConstraints.size())}, m_islandOfJoint);
    m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
    m_islandManager->buildAndProcessIslands(getDispatcher(), this, &batch);
    // The last islands may not have reached the minimum, so they are still unsolved.
    batch.Flush();
    m_constraintSolver->allSolved(info, getDebugDrawer());
}

} // namespace engine
