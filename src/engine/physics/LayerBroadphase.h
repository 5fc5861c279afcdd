#pragma once

#include "engine/physics/LayerMatrix.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine {

/// Finds the bodies that may touch by comparing each layer with those that it meets. The crowded layers meet only
/// nearly empty ones, so the cost grows in step with the crew; a tree over all bodies spends most of its time on
/// robbers that overlap each other and never collide.
class LayerBroadphase final : public btBroadphaseInterface {
public:
    explicit LayerBroadphase(const LayerMatrix& matrix) : m_matrix(matrix) {}

    /// Rays and overlaps see only these layers from now on.
    void LimitQueriesTo(LayerMask layers) { m_queried = layers; }

    btBroadphaseProxy* createProxy(const btVector3& min, const btVector3& max, int shapeType, void* object, int group,
                                   int mask, btDispatcher*) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& min, const btVector3& max, btDispatcher*) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& min, btVector3& max) const override;
    void getBroadphaseAabb(btVector3& min, btVector3& max) const override;

    void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                 const btVector3& sweptMin, const btVector3& sweptMax) override;
    void aabbTest(const btVector3& min, const btVector3& max, btBroadphaseAabbCallback& callback) override;

    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &m_pairs; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &m_pairs; }
    void printStats() override {}

private:
    using Proxies = std::vector<std::unique_ptr<btBroadphaseProxy>>;

    void AddPairs(const Proxies& first, const Proxies& second);

    const LayerMatrix& m_matrix;
    std::array<Proxies, Layers::kCount> m_layers;
    btHashedOverlappingPairCache m_pairs;
    LayerMask m_queried;
    int m_lastId = 0;
};

} // namespace engine
