#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"

namespace engine {

/// While it is enabled, its mesh is the one that agents walk on.
class NavMeshSurface final : public Component {
public:
    /// Takes effect when it is next enabled.
    void SetMesh(Ref<NavMesh> mesh) { m_mesh = mesh; }

    void EnableStep() override;
    void DisableStep() override;

private:
    Ref<NavMesh> m_mesh;

    AUTHORED_FIELDS(NavMeshSurface, Component, m_mesh)
};

namespace Navigation {

/// Empty when no loaded scene has one.
Ref<NavMesh> CurrentMesh();

/// The point of the mesh that is nearest to `point`, if there is one within `maxDistance`.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);

/// Whether the current mesh was built with the ground at `point` closed by its cover; false without a mesh.
bool IsClosedAt(Vec3 point);

/// For the engine.
void RegisterTypes();
void Step(float seconds);
void AddAgent(NavMeshAgent& agent);
void RemoveAgent(NavMeshAgent& agent);

} // namespace Navigation

} // namespace engine
