#pragma once

#include "engine/physics/Contacts.h"

class btCollisionWorld;

namespace engine {

class Body;

/// Finds who touches whom in a step, and tells the listeners of those that did not touch in the step before.
class ContactTracker {
public:
    /// The contacts that the simulation has just resolved.
    void AddSimulated(btCollisionWorld& world);
    /// The simulation knows nothing of what a trigger or a kinematic body touches, so that is asked for.
    void AddProbed(btCollisionWorld& world, Body& body);
    /// Ends the step. Listeners may change anything.
    void Report();

private:
    struct Contact {
        uint64_t key;
        Ref<Collider> a, b;
        Vec3 point;
    };
    struct Probe;

    void Add(const Body& a, const Body& b, Vec3 point);

    std::vector<Contact> m_current;
    std::vector<Contact> m_previous;
};

} // namespace engine
