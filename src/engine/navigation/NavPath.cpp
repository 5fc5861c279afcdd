/*
 * Keeps a route from a position to a target in a Detour path corridor and works out the next
 * corner to walk to. Small changes adjust the corridor, while larger ones plan it anew with a ray
 * or a search. Either way the new route ends in a fresh corner and a flag for the last stretch,
 * which the agent steers by. A position has to be placed before a target is set, since it starts
 * out at infinity.
 */
#include "engine/navigation/NavPath.h"

#include <DetourNavMeshQuery.h>

namespace engine {
namespace {

constexpr int kMaxPolygons = 128;
constexpr float kAnywhere = 10000;
constexpr float kSamePlace = 1e-3f;
/// A target that has drifted this far from where it was planned for may have a better way to it.
constexpr float kReplanDrift = 1.5f;
constexpr float kShortcutReach = 30;

Vec3 OnGround(Vec3 point) {
    return {point.x, 0, point.z};
}

Vec3 PointAt(const float* xyz) {
    return {xyz[0], 0, xyz[2]};
}

} // namespace

NavPath::NavPath() {
    m_corridor.init(kMaxPolygons);
}

void NavPath::Place(Ref<NavMesh> mesh, Vec3 position) {
    if (mesh == m_mesh && glm::distance(OnGround(position), m_position) < kSamePlace)
        return;
    // Where the mesh gives no point, the path drops it and goes on in a straight line, with the
    // position as it was given.
    const auto spot = mesh ? mesh->Nearest(position, kAnywhere) : std::nullopt;
    m_mesh = spot ? mesh : nullptr;
    m_position = OnGround(spot ? spot->position : position);
    if (spot)
        m_corridor.reset(spot->polygon, &m_position.x);
    if (m_wanted)
        Plan();
}

void NavPath::SetTarget(Vec3 target) {
    target = OnGround(target);
    if (m_wanted == target)
        return;
    // The drift is measured from the last full plan and not from the last target, so small moves
    // add up: with a target that moves 1 each time, the first move is dragged and the second, at
    // 2, is planned again.
    const bool isNearPlan = m_wanted && glm::distance(target, m_plannedFor) < kReplanDrift;
    m_wanted = target;
    if (!isNearPlan || !DragTarget())
        Plan();
}

void NavPath::MoveTo(Vec3 position) {
    if (m_mesh) {
        m_corridor.movePosition(&position.x, &m_mesh->Query(), &NavMesh::Filter());
        position = PointAt(m_corridor.getPos());
    }
    m_position = position;
    FindCorner();
}

void NavPath::Plan() {
    m_target = m_plannedFor = *m_wanted;
    if (m_mesh) {
        const NavMesh::Spot here{m_position, m_corridor.getFirstPoly()};
        // With no point of the mesh near the target, the path ends where it starts.
        const NavMesh::Spot end = m_mesh->Nearest(m_target, kAnywhere).value_or(here);
        const dtNavMeshQuery& query = m_mesh->Query();
        // One less than the corridor's capacity, because `setCorridor` takes fewer polygons than
        // the corridor can hold.
        dtPolyRef polygons[kMaxPolygons - 1] = {here.polygon};
        int count = 0;

        // A search through large polygons takes detours, so it is only for targets that are out of sight.
        float wall = 0;
        query.raycast(here.polygon, &m_position.x, &end.position.x, &NavMesh::Filter(), &wall, nullptr, polygons,
                      &count, int(std::size(polygons)));
        if (count == 0 || polygons[count - 1] != end.polygon)
            query.findPath(here.polygon, end.polygon, &m_position.x, &end.position.x, &NavMesh::Filter(), polygons,
                           &count, int(std::size(polygons)));
        // A failed search still leaves the starting polygon in the first place, so the corridor is
        // never empty.
        count = std::max(count, 1);
        // A search that falls short ends in another polygon than the target's, so the end is moved
        // to the nearest point of the last polygon reached.
        query.closestPointOnPoly(polygons[count - 1], &end.position.x, &m_target.x, nullptr);
        m_corridor.setCorridor(&m_target.x, polygons, count);
    }
    FindCorner();
}

/// Moves the end of the path along the surface; false when a wall is in the way.
bool NavPath::DragTarget() {
    if (!m_mesh || !m_corridor.moveTargetPosition(&m_wanted->x, &m_mesh->Query(), &NavMesh::Filter()))
        return false;
    m_target = PointAt(m_corridor.getTarget());
    FindCorner();
    // Stopping short of the wanted point counts as a failure, and the caller then plans anew.
    return glm::distance(m_target, *m_wanted) < kSamePlace;
}

void NavPath::FindCorner() {
    m_corner = m_target;
    m_isOnLastStretch = true;
    if (!m_mesh)
        return;

    float corners[3 * 3];
    unsigned char flags[3];
    dtPolyRef polygons[3];
    const auto find = [&] {
        return m_corridor.findCorners(corners, flags, polygons, 3, &m_mesh->Query(), &NavMesh::Filter());
    };
    int count = find();
    // More than one corner means a turn before the target. The corridor is shortened towards the
    // second corner, which can change its polygons, so the corners are looked up again.
    if (count > 1) {
        m_corridor.optimizePathVisibility(&corners[3], kShortcutReach, &m_mesh->Query(), &NavMesh::Filter());
        count = find();
    }
    if (count > 1) {
        const Vec3 corner = PointAt(corners);
        // Points away from the inside of the bend. From (0, 0) by the corner (4, 0) to (4, 4) the
        // sum is (1, -1), so a clearance of 0.1 moves the corner to about (4.07, -0.07).
        const Vec3 outward = Normalized(corner - m_position) + Normalized(corner - PointAt(&corners[3]));
        m_corner = corner + Normalized(outward) * m_clearance;
        m_isOnLastStretch = false;
    }
}

} // namespace engine
