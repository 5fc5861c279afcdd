/*
 * Keeps one Body for each object that wants one and runs the simulation over them. Touch queues
 * changed objects, and the queue is applied before a lookup, a query or a step, so that several
 * changes to an object cost one reconfiguration. A step moves bodies to their transforms,
 * simulates, writes the results back and then reports contacts. Bodies are held by instance id and
 * visited in order of depth, parents before children.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Body.h"
#include "engine/physics/IslandWorld.h"
#include "engine/physics/LayerBroadphase.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

struct PhysicsWorld::Simulation final : btOverlapFilterCallback {
    // The order of these members matters: each is built from those above it, and the world is
    // destroyed before the parts it refers to.
    LayerMatrix layers{ProjectSettings()["collisions"]};
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    LayerBroadphase broadphase{layers};
    btSequentialImpulseConstraintSolver solver;
    IslandWorld world{&dispatcher, &broadphase, &solver, &configuration};

    Simulation() {
        // Bullet then refreshes the boxes of active bodies only; a sleeping body that is moved
        // needs its box updated separately.
        world.setForceUpdateAllAabbs(false);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
    }

    /// For the sweeps of fast bodies.
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const Body &a = Body::Of(*first), &b = Body::Of(*second);
        return layers.PartnersOf(a.Layer()).Has(b.Layer()) && a.IsSolid() && b.IsSolid();
    }
};

PhysicsWorld::PhysicsWorld() : m_simulation(std::make_unique<Simulation>()) {
    SetGravity(Read(ProjectSettings()["gravity"], Vec3(0, -9.81f, 0)));
}

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: scenes may outlive any static.
    static PhysicsWorld& world = *new PhysicsWorld;
    return world;
}

void PhysicsWorld::Touch(GameObject& object) {
    // Catches only repeats in a row: touching 4, 4, 7, 4 stores 4, 7, 4, and ApplyChanges removes
    // the rest. The id is stored as well, to find the body once the object is gone.
    if (m_changes.empty() || m_changes.back().id != object.InstanceId())
        m_changes.push_back({object.InstanceId(), object});
}

Body* PhysicsWorld::BodyOf(GameObject& object) {
    ApplyChanges();
    const auto found = m_bodies.find(object.InstanceId());
    if (found == m_bodies.end())
        return nullptr;
    found->second->FollowTransform();
    return found->second.get();
}

btCollisionWorld& PhysicsWorld::Synchronised(LayerMask layers) {
    ApplyChanges();
    for (Body* body : m_order) {
        if (layers.Has(body->Layer()))
            body->FollowTransform();
    }
    // The limit stays in force until the next one is set, so callers query at once.
    m_simulation->broadphase.LimitQueriesTo(layers);
    return m_simulation->world;
}

Vec3 PhysicsWorld::Gravity() const {
    return FromBullet(m_simulation->world.getGravity());
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
    if (gravity == Gravity())
        return;
    m_simulation->world.setGravity(ToBullet(gravity));
    // Bullet passes over the bodies that sleep.
    for (Body* body : m_order) {
        if (!(body->Native().getFlags() & BT_DISABLE_WORLD_GRAVITY))
            body->Native().setGravity(ToBullet(gravity));
    }
}

void PhysicsWorld::Step(float seconds) {
    Synchronised({});
    // With no substeps allowed, Bullet advances once by exactly this time, without splitting or
    // interpolating it.
    m_simulation->world.stepSimulation(seconds, 0);
    // Done before the report, so that listeners see the new poses.
    for (Body* body : m_order)
        body->MoveTransform();

    m_contacts.AddSimulated(m_simulation->world);
    for (Body* body : m_order) {
        if (body->IsTrigger() || (body->IsSolid() && body->IsKinematic())) {
            // Set anew for each body, because the probe itself does not look at layers.
            m_simulation->broadphase.LimitQueriesTo(m_simulation->layers.PartnersOf(body->Layer()));
            m_contacts.AddProbed(m_simulation->world, *body);
        }
    }
    // Comes after the loops over the bodies, since a listener may cause bodies to be added or
    // removed.
    m_contacts.Report();
}

void PhysicsWorld::ApplyChanges() {
    if (m_changes.empty())
        return;
    // Sorting by id brings duplicates together and makes new bodies in the order of their ids,
    // whatever the order of the touches.
    std::ranges::sort(m_changes, {}, &Change::id);
    m_changes.erase(std::ranges::unique(m_changes, {}, &Change::id).begin(), m_changes.end());

    std::vector<Body*> changed;
    for (const Change& change : m_changes) {
        if (Body* body = Apply(change))
            changed.push_back(body);
    }
    m_changes.clear();
    // A second pass, because a joint may connect to a body made later in the first: object 5 can
    // be jointed to object 8.
    for (Body* body : changed)
        AttachJoint(*body);
    // Stable, so bodies of equal depth keep their order.
    std::ranges::stable_sort(m_order, {}, &Body::Depth);
}

Body* PhysicsWorld::Apply(const Change& change) {
    // Adds an empty entry for an unknown id; if the object wants no body, the entry is erased
    // again below.
    std::unique_ptr<Body>& body = m_bodies[change.id];
    if (!change.object || !Body::IsWantedBy(*change.object)) {
        // The plain pointer must leave the order before the map destroys the body.
        std::erase(m_order, body.get());
        m_bodies.erase(change.id);
        return nullptr;
    }
    if (!body) {
        body = std::make_unique<Body>(m_simulation->world, *change.object);
        m_order.push_back(body.get());
    }
    body->Configure();
    return body.get();
}

void PhysicsWorld::AttachJoint(Body& body) {
    const Ref<Joint> joint = body.MissingJoint();
    if (!joint || !joint->ConnectedBody())
        return;
    if (const auto connected = m_bodies.find(joint->ConnectedBody()->Owner().InstanceId());
        connected != m_bodies.end()) {
        // The joint takes the present pose as its rest pose, so the other body has to be in place
        // first.
        connected->second->FollowTransform();
        body.Attach(*joint, *connected->second);
    }
}

} // namespace engine
