#pragma once

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <vector>

namespace engine {

/// Solves the awake islands as Bullet does, in the same batches and the same order, but finds each island's joints by
/// a search in the sorted list rather than by reading the list from its start. A crowd of ragdolls is one island each,
/// so that reading made the solver's cost grow with the square of the crowd.
class IslandWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void solveConstraints(btContactSolverInfo& info) override;

private:
    struct Batch;

    std::vector<int> m_islandOfJoint; ///< Beside the sorted joints.
};

} // namespace engine
