/*
 * Keeps the bounding box of each body in a list for its layer. Pairs come from comparing the lists
 * of layers that meet, while rays and overlaps scan the lists of the queried layers. The lists own
 * the proxies and the pair cache only points at them, which fixes the order of removal.
 */
#include "engine/physics/LayerBroadphase.h"

#include "engine/physics/Body.h"

#include <LinearMath/btAabbUtil2.h>

#include <bit>

namespace engine {
namespace {

bool Overlap(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    return TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
}

/// A body that forces do not move is always asleep.
bool CanCollide(const btBroadphaseProxy& first, const btBroadphaseProxy& second) {
    Body &a = Body::Of(first), &b = Body::Of(second);
    // Two sleeping bodies gain no new pair, but a pair they already have lasts until their boxes
    // part.
    return (a.Native().isActive() || b.Native().isActive()) && a.IsSolid() && b.IsSolid();
}

struct PairsThatParted final : btOverlapCallback {
    // Returning true makes the cache drop the pair.
    bool processOverlap(btBroadphasePair& pair) override { return !Overlap(*pair.m_pProxy0, *pair.m_pProxy1); }
};

} // namespace

btBroadphaseProxy* LayerBroadphase::createProxy(const btVector3& min, const btVector3& max, int, void* object, int, int,
                                                btDispatcher*) {
    // The object must already point to its Body, with the layer set. The proxy stays in this list
    // until it is destroyed, so another layer takes a new proxy.
    const int layer = Body::Of(*static_cast<btCollisionObject*>(object)).Layer();
    // The group is a single bit from which destroyProxy recovers the layer: layer 3 gives 8, which
    // has three trailing zeros. The full mask passes the default filter of Bullet's callbacks,
    // leaving the choice of layers to the query mask.
    auto proxy = std::make_unique<btBroadphaseProxy>(min, max, object, int(1u << layer), btBroadphaseProxy::AllFilter);
    // The pair cache hashes and compares these ids, so no two proxies may share one.
    proxy->m_uniqueId = ++m_lastId;
    return m_layers[layer].emplace_back(std::move(proxy)).get();
}

void LayerBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    // The pairs go first, while the proxy they point to still exists.
    m_pairs.removeOverlappingPairsContainingProxy(proxy, dispatcher);
    std::erase_if(m_layers[std::countr_zero(unsigned(proxy->m_collisionFilterGroup))],
                  [&](const auto& other) { return other.get() == proxy; });
}

void LayerBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& min, const btVector3& max, btDispatcher*) {
    proxy->m_aabbMin = min;
    proxy->m_aabbMax = max;
}

void LayerBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& min, btVector3& max) const {
    min = proxy->m_aabbMin;
    max = proxy->m_aabbMax;
}

void LayerBroadphase::getBroadphaseAabb(btVector3& min, btVector3& max) const {
    max = ToBullet(Vec3(BT_LARGE_FLOAT));
    min = -max;
}

void LayerBroadphase::rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                              const btVector3& sweptMin, const btVector3& sweptMax) {
    // Offers whatever touches the box around the whole ray and leaves the exact test to the
    // callback. A ray from (0, 5, 0) to (4, 1, 0) searches from (0, 1, 0) to (4, 5, 0).
    aabbTest(ToBullet(glm::min(FromBullet(from), FromBullet(to))) + sweptMin,
             ToBullet(glm::max(FromBullet(from), FromBullet(to))) + sweptMax, callback);
}

void LayerBroadphase::aabbTest(const btVector3& min, const btVector3& max, btBroadphaseAabbCallback& callback) {
    // Each round clears the lowest set bit: binary 1010 visits layer 1, then layer 3.
    for (uint32_t layers = m_queried.bits; layers != 0; layers &= layers - 1) {
        for (const auto& proxy : m_layers[std::countr_zero(layers)]) {
            if (TestAabbAgainstAabb2(min, max, proxy->m_aabbMin, proxy->m_aabbMax) && Body::Of(*proxy).GetCollider())
                callback.process(proxy.get());
        }
    }
}

void LayerBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    PairsThatParted parted;
    m_pairs.processAllOverlappingPairs(&parted, dispatcher);
    for (int a = 0; a < Layers::kCount; ++a) {
        // Starting at a visits each pair of layers once, which is enough because the matrix is
        // symmetric.
        for (int b = a; b < Layers::kCount && !m_layers[a].empty(); ++b) {
            if (m_matrix.PartnersOf(a).Has(b))
                AddPairs(m_layers[a], m_layers[b]);
        }
    }
}

void LayerBroadphase::AddPairs(const Proxies& first, const Proxies& second) {
    for (const auto& a : first) {
        for (const auto& b : second) {
            // Within one layer a pair comes up in both orders; the cache then returns the entry it
            // has.
            if (a != b && Overlap(*a, *b) && CanCollide(*a, *b))
                m_pairs.addOverlappingPair(a.get(), b.get());
        }
    }
}

} // namespace engine
