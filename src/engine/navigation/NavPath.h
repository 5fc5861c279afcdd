#pragma once

#include "engine/navigation/NavMesh.h"

#include <DetourPathCorridor.h>

namespace engine {

/// The way from one agent to its target, kept up to date while both move. Without a mesh it is a straight line.
class NavPath {
public:
    NavPath();

    Vec3 Position() const { return m_position; }
    Vec3 Target() const { return m_target; }
    Vec3 NextCorner() const { return m_corner; }
    bool IsOnLastStretch() const { return m_isOnLastStretch; }

    void SetClearance(float clearance) { m_clearance = clearance; }
    /// Starts from the point of `mesh` nearest to `position`. Costs nothing when it is there already.
    void Place(Ref<NavMesh> mesh, Vec3 position);
    void SetTarget(Vec3 target);
    /// A short step, which slides along any wall in its way.
    void MoveTo(Vec3 position);

private:
    void Plan();
    bool DragTarget();
    void FindCorner();

    Ref<NavMesh> m_mesh;
    dtPathCorridor m_corridor;
    Vec3 m_position{INFINITY};
    std::optional<Vec3> m_wanted; ///< The target as asked for, which may be off the mesh.
    Vec3 m_plannedFor;
    Vec3 m_target;
    Vec3 m_corner;
    bool m_isOnLastStretch = true;
    float m_clearance = 0;
};

} // namespace engine
