#include "engine/navigation/NavMesh.h"

#include "engine/scene/Fields.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>

namespace engine {
namespace {

constexpr int kSearchNodes = 2048;
constexpr float kFurthestOrigin = 1e4f;
constexpr uint16_t kNone = 0xFFFF;

/// In cells from the origin.
using Corner = std::array<uint16_t, 3>;

/// As Recast lays it out. Both lists are filled up with `kNone`, which is also the neighbour beyond a wall.
struct Polygon {
    std::array<uint16_t, NavMesh::kMaxCorners> corners;
    std::array<uint16_t, NavMesh::kMaxCorners> neighbours;
};

/// Detour trusts every index.
bool IsSound(const Polygon& polygon, size_t cornerCount, size_t polygonCount) {
    const std::span corners(polygon.corners.begin(), std::ranges::find(polygon.corners, kNone));
    return corners.size() >= 3 && std::ranges::max(corners) < cornerCount &&
           std::ranges::all_of(polygon.neighbours, [&](uint16_t i) { return i == kNone || i < polygonCount; });
}

bool AddTile(dtNavMesh& mesh, Vec2 origin, std::vector<Corner> corners, const std::vector<Polygon>& polygons) {
    Vec2 end = origin;
    for (Corner& corner : corners) {
        corner[1] = 0; // Recast puts the surface one cell up. The game measures distances to points on the ground.
        end = glm::max(end, origin + Vec2(corner[0] + 1, corner[2] + 1) * NavMesh::kCellSize);
    }
    const std::vector<uint16_t> flags(polygons.size(), 1);
    const std::vector<uint8_t> areas(polygons.size());
    dtNavMeshCreateParams tile{.verts = reinterpret_cast<const uint16_t*>(corners.data()),
                               .vertCount = int(corners.size()),
                               .polys = reinterpret_cast<const uint16_t*>(polygons.data()),
                               .polyFlags = flags.data(),
                               .polyAreas = areas.data(),
                               .polyCount = int(polygons.size()),
                               .nvp = NavMesh::kMaxCorners,
                               .bmin = {origin.x, 0, origin.y},
                               .bmax = {end.x, 2, end.y},
                               .walkableClimb = NavMesh::kCellSize,
                               .cs = NavMesh::kCellSize,
                               .ch = NavMesh::kCellSize,
                               .buildBvTree = true};
    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&tile, &bytes, &size))
        return false;
    const bool added = dtStatusSucceed(mesh.init(bytes, size, DT_TILE_FREE_DATA));
    if (!added)
        dtFree(bytes);
    return added;
}

} // namespace

NavMesh::NavMesh() : m_mesh(std::make_unique<dtNavMesh>()), m_query(std::make_unique<dtNavMeshQuery>()) {}

NavMesh::~NavMesh() = default;

void NavMesh::Read(const Value& data) {
    const Vec2 origin = engine::Read<Vec2>(data.Require("origin"));
    const auto corners = data.Require("corners").AsBlobOf<Corner>();
    const auto polygons = data.Require("polygons").AsBlobOf<Polygon>();
    const auto isSound = [&](const Polygon& polygon) { return IsSound(polygon, corners.size(), polygons.size()); };
    if (!(glm::length(origin) < kFurthestOrigin) || !std::ranges::all_of(polygons, isSound) ||
        !AddTile(*m_mesh, origin, corners, polygons) || dtStatusFailed(m_query->init(m_mesh.get(), kSearchNodes)))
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
