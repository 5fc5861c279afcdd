#pragma once

#include "foundation/Engine.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

/// The path of an officer or a pedestrian: the places where its markers stood when it was read.
template <class Marker>
struct MovePointParent {
    /// Reads the markers on and below `movePointParent`; false when there is no such parent.
    bool Read(Ref<Transform> movePointParent) {
        if (!movePointParent)
            return false;
        m_movePoints = movePointParent->GetComponentsInChildren<Marker>();
        m_roadPoints.clear();
        for (const Ref<Marker>& marker : m_movePoints)
            m_roadPoints.push_back(marker->GetTransform().Position());
        return true;
    }

    std::vector<Ref<Marker>> m_movePoints;
    std::vector<Vec3> m_roadPoints;
};

/// Sends an agent from point to point of a path. A path of fewer than two points is not walked.
class PathWalk {
public:
    /// Heads for the first point.
    void Begin(NavMeshAgent& agent, std::vector<Vec3> points);
    bool HasPath() const { return m_movePoints.size() > 1; }

    /// One step of a walk that ends at the last point; true in the step in which it ends.
    bool StepOnce(NavMeshAgent& agent);
    /// One step of a walk that turns round at both ends.
    void StepBackAndForth(NavMeshAgent& agent);

private:
    bool HasArrived(const NavMeshAgent& agent) const;
    void HeadOn(NavMeshAgent& agent);

    std::vector<Vec3> m_movePoints;
    size_t m_index = 0;
    bool m_reverse = false;
};

} // namespace game
