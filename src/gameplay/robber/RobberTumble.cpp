/*
 * Waits until the body rises faster than 1, gives it one random spin, then switches itself off.
 */
#include "gameplay/robber/RobberTumble.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void RobberTumble::FixedStep() {
    const Ref<Rigidbody> body = GetComponent<Rigidbody>();
    if (body->Velocity().y <= 1)
        return;
    // A level axis across the path.
    const Vec3 axis = Normalized(glm::cross(kUp, body->Velocity()));
    body->SetAngularVelocity(axis * glm::radians(Random::Range(m_spin.x, m_spin.y)));
    SetEnabled(false);
}

} // namespace game
