#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

class NavPath;

/// Walks its object over the navigation mesh, or in a straight line where there is none. Agents pass through each
/// other. An object that is moved by hand walks on from its new place; disabling the agent forgets the destination.
class NavMeshAgent final : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    float Acceleration() const { return m_acceleration; }
    void SetAcceleration(float acceleration) { m_acceleration = acceleration; }
    /// In degrees a second.
    float AngularSpeed() const { return m_angularSpeed; }
    void SetAngularSpeed(float speed) { m_angularSpeed = speed; }
    /// How far it keeps from the corners that it walks round.
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    /// It comes to rest just inside this distance from its destination.
    float StoppingDistance() const { return m_stoppingDistance; }
    void SetStoppingDistance(float distance) { m_stoppingDistance = distance; }
    /// Whether it turns its object the way it walks.
    bool UpdateRotation() const { return m_updateRotation; }
    void SetUpdateRotation(bool update) { m_updateRotation = update; }
    /// A stopped agent keeps its destination.
    bool IsStopped() const { return m_isStopped; }
    void SetIsStopped(bool stopped) { m_isStopped = stopped; }

    /// Heads for the nearest point of the mesh. Cheap enough to call every frame with a moving target.
    /// False, changing nothing, while the agent is disabled and for a point that is not finite.
    bool SetDestination(Vec3 point);
    /// These two are the agent's own position while it has no destination.
    Vec3 Destination() const;
    /// The next corner of its path.
    Vec3 SteeringTarget() const;

    void EnableStep() override;
    void DisableStep() override;

    /// For the engine: one frame's walk.
    void Advance(float seconds);

private:
    void FollowTransform();
    void Walk(float distance);
    void Turn(Vec3 direction, float seconds);

    float m_speed = 3.5f;
    float m_acceleration = 100000;
    float m_angularSpeed = 720;
    float m_radius = 0.1f;
    float m_stoppingDistance = 0;
    bool m_updateRotation = true;
    bool m_isStopped = false;
    float m_currentSpeed = 0;
    std::unique_ptr<NavPath> m_path;

    AUTHORED_FIELDS(NavMeshAgent, Component, m_speed, m_acceleration, m_angularSpeed, m_radius, m_stoppingDistance,
                    m_updateRotation)
};

} // namespace engine
