/*
 * Walks an object along its path, one frame at a time. Each frame the path is first brought to
 * where the transform stands, then the frame's distance is spent from corner to corner, and last
 * the path's position is written back to the transform. The path object exists from the first
 * accepted destination until the agent is disabled, so a null path is what having no destination
 * means here.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavPath.h"
#include "engine/navigation/Navigation.h"

namespace engine {
namespace {

/// Callers test "at most the stopping distance away", which must hold after rounding.
constexpr float kStoppingMargin = 0.01f;
constexpr int kMaxCornersAFrame = 4;

} // namespace

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

bool NavMeshAgent::SetDestination(Vec3 point) {
    if (!IsFinite(point)) {
        Log::Error(Owner().Path() + ": a destination that is not finite is refused");
        return false;
    }
    if (!IsActiveAndEnabled() || !IsFinite(GetTransform().Position()))
        return false;
    if (!m_path)
        m_path = std::make_unique<NavPath>();
    // The path has to be placed before it gets a target, because planning starts from its position
    // and a new path has none yet.
    FollowTransform();
    m_path->SetTarget(point);
    return true;
}

Vec3 NavMeshAgent::Destination() const {
    return m_path ? m_path->Target() : GetTransform().Position();
}

Vec3 NavMeshAgent::SteeringTarget() const {
    return m_path ? m_path->NextCorner() : GetTransform().Position();
}

void NavMeshAgent::EnableStep() {
    Navigation::AddAgent(*this);
}

void NavMeshAgent::DisableStep() {
    Navigation::RemoveAgent(*this);
    m_path.reset();
    m_currentSpeed = 0;
}

void NavMeshAgent::Advance(float seconds) {
    if (!m_path || m_isStopped || !IsFinite(GetTransform().Position()))
        return;
    FollowTransform();
    const Vec3 start = m_path->Position();
    m_currentSpeed = MoveTowards(m_currentSpeed, m_speed, m_acceleration * seconds);
    Walk(m_currentSpeed * seconds);
    if (m_path->Position() != GetTransform().Position())
        GetTransform().SetPosition(m_path->Position());
    if (m_updateRotation)
        Turn(m_path->Position() - start, seconds);
}

void NavMeshAgent::FollowTransform() {
    m_path->SetClearance(m_radius);
    m_path->Place(Navigation::CurrentMesh(), GetTransform().Position());
}

void NavMeshAgent::Walk(float distance) {
    for (int corner = 0; corner < kMaxCornersAFrame && distance > 0; ++corner) {
        const Vec3 from = m_path->Position();
        float stretch = glm::distance(from, m_path->NextCorner());
        // On the last stretch the stopping distance is taken off: with 2 the agent halts 1.99
        // away, and anything up to the 0.01 margin counts as 0.
        if (m_path->IsOnLastStretch())
            stretch -= std::max(0.f, m_stoppingDistance - kStoppingMargin);
        if (stretch <= 1e-4f) {
            m_currentSpeed = 0;
            return;
        }
        stretch = std::min(stretch, distance);
        m_path->MoveTo(MoveTowards(from, m_path->NextCorner(), stretch));
        distance -= stretch;
    }
}

void NavMeshAgent::Turn(Vec3 direction, float seconds) {
    if (Normalized(direction) == Vec3(0))
        return;
    const float angle = AngleBetween(GetTransform().Forward(), direction);
    // The share of the turn that fits into this frame: at 720 degrees a second, 0.05 seconds cover
    // 36 degrees, which is 0.4 of a 90 degree turn. An angle of 0 would divide by zero.
    const float share = angle > 0 ? m_angularSpeed * seconds / angle : 0;
    GetTransform().SetRotation(Slerp(GetTransform().Rotation(), LookRotation(direction), share));
}

} // namespace engine
