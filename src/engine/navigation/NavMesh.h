#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshBuilder.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

/// The walkable ground of one scene, all of it at height 0. `BuildNavMesh` makes its data.
class NavMesh final : public Asset {
public:
    static constexpr float kCellSize = 0.25f;
    static constexpr int kMaxCorners = 6;

    /// A point on the mesh and the polygon that holds it.
    struct Spot {
        Vec3 position;
        uint32_t polygon = 0;
    };

    NavMesh();
    ~NavMesh() override;

    void Read(const Value& data) override;

    std::optional<Spot> Nearest(Vec3 point, float maxDistance) const;
    /// Whether the cover that the mesh was built with left the ground closed at `point`, as over water that nobody
    /// stands in. Ground under an obstacle is not closed by it.
    bool IsClosedAt(Vec3 point) const;

    /// For agents.
    dtNavMeshQuery& Query() const { return *m_query; }
    static const dtQueryFilter& Filter();

private:
    std::unique_ptr<dtNavMesh> m_mesh;
    std::unique_ptr<dtNavMeshQuery> m_query;
    std::vector<GroundCover> m_cover; ///< In the order laid.
};

} // namespace engine
