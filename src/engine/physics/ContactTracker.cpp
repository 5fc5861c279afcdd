/*
 * Gathers the touching pairs of one step and tells the listeners on both sides about those that
 * are new. Pairs come from the solver's manifolds and from contact tests around triggers and
 * kinematic bodies. Report comes after both, because it closes the list and keeps it for
 * comparison with the next step.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/Log.h"
#include "engine/physics/Body.h"

#include <btBulletCollisionCommon.h>

namespace engine {
namespace {

/// Resting contacts hover about zero; they must not begin again and again.
constexpr float kRestingGap = 0.005f;

void Tell(Ref<Collider> listener, Ref<Collider> other, Vec3 point) {
    if (!listener || !other)
        return;
    // One trigger in the pair makes it a trigger event for both sides.
    if (listener->IsTrigger() || other->IsTrigger()) {
        listener->Owner().ForEachComponent<ITriggerListener>([&](ITriggerListener& component) {
            // Checked before each call, since the listener before may have destroyed the other
            // collider.
            if (other)
                Guarded([&] { component.OnTriggerEnter(*other); });
        });
    } else {
        listener->Owner().ForEachComponent<IContactListener>([&](IContactListener& component) {
            if (other)
                Guarded([&] { component.OnCollisionEnter({other, point}); });
        });
    }
}

} // namespace

struct ContactTracker::Probe final : btCollisionWorld::ContactResultCallback {
    ContactTracker& tracker;
    const Body& body;

    Probe(ContactTracker& tracker, const Body& body) : tracker(tracker), body(body) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Body& other = Body::Of(*proxy);
        if (&other == &body || !other.IsSolid())
            return false;
        // A kinematic body skips dynamic ones, whose contacts the simulation already supplies, and
        // fixed ones, which it does not report. Layers are not tested here: the broadphase must
        // have been limited to the right ones beforehand.
        return body.IsTrigger() || !(other.IsDynamic() || other.IsFixed());
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() <= 0)
            tracker.Add(Body::Of(*a->getCollisionObject()), Body::Of(*b->getCollisionObject()),
                        FromBullet(point.getPositionWorldOnB()));
        return 0;
    }
};

void ContactTracker::AddSimulated(btCollisionWorld& world) {
    btDispatcher& dispatcher = *world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // A gap of 0.003 counts as touching; one of 0.01 counts only if the solver has pushed
            // there.
            if (point.getDistance() > kRestingGap && point.getAppliedImpulse() <= 0)
                continue;
            Body &a = Body::Of(*manifold.getBody0()), &b = Body::Of(*manifold.getBody1());
            a.Land();
            b.Land();
            Add(a, b, FromBullet(point.getPositionWorldOnB()));
            break;
        }
    }
}

void ContactTracker::AddProbed(btCollisionWorld& world, Body& body) {
    Probe probe(*this, body);
    world.contactTest(&body.Native(), probe);
}

void ContactTracker::Add(const Body& a, const Body& b, Vec3 point) {
    // The smaller id goes first, so that a pair has one key from whichever side it was found. Ids
    // 7 and 3 give 3 in the upper half and 7 in the lower.
    if (a.Id() > b.Id())
        return Add(b, a, point);
    m_current.push_back({uint64_t(a.Id()) << 32 | uint32_t(b.Id()), a.GetCollider(), b.GetCollider(), point});
}

void ContactTracker::Report() {
    // Two kinematic bodies can each find the other, hence the removal of duplicates. The
    // difference needs both lists sorted, and the previous one is, having been the current one a
    // step ago.
    std::ranges::sort(m_current, {}, &Contact::key);
    m_current.erase(std::ranges::unique(m_current, {}, &Contact::key).begin(), m_current.end());
    std::vector<Contact> begun;
    std::ranges::set_difference(m_current, m_previous, std::back_inserter(begun), {}, &Contact::key, &Contact::key);
    m_previous.swap(m_current);
    m_current.clear();

    for (const Contact& contact : begun) {
        Tell(contact.a, contact.b, contact.point);
        Tell(contact.b, contact.a, contact.point);
    }
}

} // namespace engine
