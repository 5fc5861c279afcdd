/*
 * Walks an agent along a list of points, either once or to and fro. Begin must come first; after
 * that one of the step methods is called repeatedly, and it acts only when the agent is within 0.5
 * of the current point.
 */
#include "gameplay/WalkingPath.h"

#include "engine/navigation/NavMeshAgent.h"
#include "gameplay/Placement.h"

namespace game {

void PathWalk::Begin(NavMeshAgent& agent, std::vector<Vec3> points) {
    m_movePoints = std::move(points);
    m_index = 0;
    m_reverse = false;
    if (HasPath())
        agent.SetDestination(m_movePoints.front());
}

bool PathWalk::StepOnce(NavMeshAgent& agent) {
    // The finished walk leaves m_index equal to the size, so that test must come before
    // HasArrived, which indexes the list.
    if (!HasPath() || m_index == m_movePoints.size() || !HasArrived(agent))
        return false;
    if (++m_index == m_movePoints.size())
        return true;
    HeadOn(agent);
    return false;
}

void PathWalk::StepBackAndForth(NavMeshAgent& agent) {
    if (!HasPath() || !HasArrived(agent))
        return;
    if (m_reverse && m_index == 0)
        m_reverse = false;
    // At the far end it aims once more at the point it stands on, and turns back in the next step.
    if (m_reverse)
        --m_index;
    else if (m_index + 1 < m_movePoints.size())
        ++m_index;
    else
        m_reverse = true;
    // With three points the targets run 0, 1, 2, 2, 1, 0, 1.
    HeadOn(agent);
}

bool PathWalk::HasArrived(const NavMeshAgent& agent) const {
    constexpr float kArrivalDistance = 0.5f;
    return glm::distance(agent.GetTransform().Position(), m_movePoints[m_index]) <= kArrivalDistance;
}

void PathWalk::HeadOn(NavMeshAgent& agent) {
    agent.SetDestination(m_movePoints[m_index]);
    Face(agent.GetTransform(), m_movePoints[m_index]);
}

} // namespace game
