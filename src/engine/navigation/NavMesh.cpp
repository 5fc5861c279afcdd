#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace engine {
namespace {

constexpr int kSearchNodes = 2048;

/// Detour trusts the counts in a tile's header, so they must add up to the tile's size.
bool IsWhole(const std::vector<unsigned char>& tile) {
    dtMeshHeader header;
    if (tile.size() < sizeof header)
        return false;
    std::memcpy(&header, tile.data(), sizeof header);
    const std::pair<int, size_t> tables[] = {
        {header.vertCount, 3 * sizeof(float)},       {header.polyCount, sizeof(dtPoly)},
        {header.maxLinkCount, sizeof(dtLink)},       {header.detailMeshCount, sizeof(dtPolyDetail)},
        {header.detailVertCount, 3 * sizeof(float)}, {header.detailTriCount, 4},
        {header.bvNodeCount, sizeof(dtBVNode)},      {header.offMeshConCount, sizeof(dtOffMeshConnection)}};
    uint64_t size = sizeof header;
    for (const auto& [count, entrySize] : tables)
        size += uint64_t(uint32_t(count)) * entrySize;
    return size == tile.size() && header.maxLinkCount > 0;
}

} // namespace

NavMesh::NavMesh() : m_mesh(std::make_unique<dtNavMesh>()), m_query(std::make_unique<dtNavMeshQuery>()) {}

NavMesh::~NavMesh() = default;

void NavMesh::Read(const Value& data) {
    m_tile = data.AsBlobOf<unsigned char>();
    if (!IsWhole(m_tile) || dtStatusFailed(m_mesh->init(m_tile.data(), int(m_tile.size()), 0)) ||
        dtStatusFailed(m_query->init(m_mesh.get(), kSearchNodes)))
        data.Fail("the navigation mesh is damaged");
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 point, float maxDistance) const {
    if (!IsFinite(point))
        return std::nullopt;
    // Nearly every point is on or beside the mesh, so the search starts small.
    const Vec3 below(point.x, 0, point.z);
    for (float reach = 1;; reach *= 4) {
        const Vec3 extent(std::min(reach, maxDistance), 1, std::min(reach, maxDistance));
        Spot spot;
        m_query->findNearestPoly(&below.x, &extent.x, &Filter(), &spot.polygon, &spot.position.x);
        if (spot.polygon != 0 && glm::distance(below, spot.position) <= extent.x)
            return glm::distance(point, spot.position) <= maxDistance ? std::optional(spot) : std::nullopt;
        if (!(reach < maxDistance))
            return std::nullopt;
    }
}

const dtQueryFilter& NavMesh::Filter() {
    static const dtQueryFilter everywhere;
    return everywhere;
}

} // namespace engine
