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

std::span<const uint16_t> CornersOf(const Polygon& polygon) {
    return {polygon.corners.begin(), std::ranges::find(polygon.corners, kNone)};
}

/// Detour trusts every index.
bool IsSound(const Polygon& polygon, size_t cornerCount, size_t polygonCount) {
    const std::span corners = CornersOf(polygon);
    return corners.size() >= 3 && std::ranges::max(corners) < cornerCount &&
           std::ranges::all_of(polygon.neighbours, [&](uint16_t i) { return i == kNone || i < polygonCount; });
}

/// Twice the area of the triangle, positive where it turns the way that the polygons do.
int64_t Turn(const Corner& a, const Corner& b, const Corner& c) {
    return int64_t{b[2] - a[2]} * (c[0] - a[0]) - int64_t{b[0] - a[0]} * (c[2] - a[2]);
}

/// Each corner on the inner side of each edge, or on it, and some area inside. Detour follows a ray or a path from
/// one polygon to the next without a bound, trusting that the way leads on.
bool IsConvex(std::span<const uint16_t> indices, const std::vector<Corner>& corners) {
    int64_t area = 0;
    for (size_t i = 0; i < indices.size(); ++i) {
        const Corner& from = corners[indices[i]];
        const Corner& to = corners[indices[(i + 1) % indices.size()]];
        for (const uint16_t other : indices) {
            if (Turn(from, to, corners[other]) < 0)
                return false;
        }
        area += Turn(corners[indices[0]], from, to);
    }
    return area > 0;
}

/// A neighbour across an edge has that edge too, the other way round, and this polygon across it.
bool AreNeighboursMutual(const std::vector<Polygon>& polygons) {
    for (size_t self = 0; self < polygons.size(); ++self) {
        const std::span corners = CornersOf(polygons[self]);
        for (size_t edge = 0; edge < corners.size(); ++edge) {
            const uint16_t other = polygons[self].neighbours[edge];
            if (other == kNone)
                continue;
            const std::span its = CornersOf(polygons[other]);
            const uint16_t from = corners[edge], to = corners[(edge + 1) % corners.size()];
            bool found = false;
            for (size_t back = 0; back < its.size() && other != self; ++back) {
                found |=
                    its[back] == to && its[(back + 1) % its.size()] == from && polygons[other].neighbours[back] == self;
            }
            if (!found)
                return false;
        }
    }
    return true;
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
    const auto isSound = [&](const Polygon& polygon) {
        return IsSound(polygon, corners.size(), polygons.size()) && IsConvex(CornersOf(polygon), corners);
    };
    if (!(glm::length(origin) < kFurthestOrigin) || !std::ranges::all_of(polygons, isSound) ||
        !AreNeighboursMutual(polygons) || !AddTile(*m_mesh, origin, corners, polygons) ||
        dtStatusFailed(m_query->init(m_mesh.get(), kSearchNodes)))
        data.Fail("the navigation mesh is damaged");
    m_cover.clear();
    for (const Value& layer : data["cover"].Items()) {
        GroundCover cover{layer.At(0).AsBlobOf<Vec2>(), layer.At(1).AsBool()};
        if (cover.outline.size() < 3 || !std::ranges::all_of(cover.outline, [](Vec2 point) {
                return std::isfinite(point.x) && std::isfinite(point.y);
            }))
            data.Fail("the navigation mesh is damaged");
        m_cover.push_back(std::move(cover));
    }
}

bool NavMesh::IsClosedAt(Vec3 point) const {
    const auto layer = std::ranges::find_if(m_cover | std::views::reverse, [&](const GroundCover& cover) {
        return IsInside(cover.outline, {point.x, point.z});
    });
    return layer != (m_cover | std::views::reverse).end() && !layer->walkable;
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
