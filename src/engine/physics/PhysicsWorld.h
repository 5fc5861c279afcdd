#pragma once

#include "engine/physics/ContactTracker.h"

namespace engine {

/// The one simulation, shared by all loaded scenes. The game speaks to it through Physics.h and the components.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    /// Something about the object's collider, rigid body or joint has changed. Its body is brought up to date once,
    /// before it is next needed.
    void Touch(GameObject& object);
    /// Up to date; null for an object that takes no part.
    Body* BodyOf(GameObject& object);
    /// For a query: the simulation, which shows only those layers, with all on them in its current place.
    btCollisionWorld& Synchronised(LayerMask layers);

    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);

    void Step(float seconds);

private:
    struct Simulation;
    struct Change {
        int id;
        Ref<GameObject> object;
    };

    PhysicsWorld();

    void ApplyChanges();
    Body* Apply(const Change& change);
    void AttachJoint(Body& body);

    std::unique_ptr<Simulation> m_simulation;
    std::unordered_map<int, std::unique_ptr<Body>> m_bodies; ///< By the instance id of their object.
    std::vector<Body*> m_order;                              ///< Parents before their children.
    std::vector<Change> m_changes;
    ContactTracker m_contacts;
};

} // namespace engine
