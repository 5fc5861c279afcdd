/*
 * Queues the object when its joint is switched on or off, and refuses a joint that does not link
 * two different objects.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Joint::EnableStep() {
    PhysicsWorld::Get().Touch(Owner());
}

void Joint::DisableStep() {
    PhysicsWorld::Get().Touch(Owner());
}

void Joint::Validate() const {
    if (!m_connectedBody || !GetComponent<Rigidbody>() || &m_connectedBody->Owner() == &Owner())
        throw ContentError("a joint needs a Rigidbody on its own object and another as its connectedBody");
}

} // namespace engine
