#pragma once

#include "foundation/Engine.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

/// An acceleration or an angular speed at which an agent has no inertia.
inline constexpr float kInstantRate = 100000;
inline constexpr float kSlimAgentRadius = 0.1f;

inline Vec3 AtHeight(Vec3 point, float height) {
    return {point.x, height, point.z};
}

inline Vec3 OnGround(Vec3 point) {
    return AtHeight(point, 0);
}

inline float GroundDistance(Vec3 a, Vec3 b) {
    return glm::distance(OnGround(a), OnGround(b));
}

/// Turns `who` about the vertical only, so that it stays upright.
void Face(Transform& who, Vec3 point);
/// Turns the agent's object toward the next corner of its path, unless it has been stopped.
void FaceSteering(NavMeshAgent& agent);

/// Makes `object` a child of `parent`, at its origin and unturned.
void PlaceUnder(GameObject& object, Ref<Transform> parent);

/// Keeps the nearest of the components that it is shown; of two equally near, the earlier.
template <class T>
class Nearest {
public:
    explicit Nearest(Vec3 origin) : m_origin(origin) {}

    void Consider(Ref<T> candidate) {
        const float distance = glm::distance(m_origin, candidate->GetTransform().Position());
        if (distance < m_distance) {
            m_found = candidate;
            m_distance = distance;
        }
    }

    Ref<T> Found() const { return m_found; }
    /// Infinite while there is none.
    float Distance() const { return m_distance; }

private:
    Vec3 m_origin;
    Ref<T> m_found;
    float m_distance = INFINITY;
};

/// One of `items`, which must not be empty, chosen uniformly.
template <class T>
const T& PickAtRandom(const std::vector<T>& items) {
    return items[Random::Range(0, static_cast<int>(items.size()))];
}

} // namespace game
