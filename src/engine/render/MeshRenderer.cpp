/*
 * Draws a mesh where its transform stands. World bounds are kept until the transform's version or
 * the mesh changes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

void MeshRenderer::SetMesh(Ref<Mesh> mesh) {
    m_mesh = mesh;
    m_boundsVersion.reset();
}

Bounds MeshRenderer::WorldBounds() const {
    if (!m_mesh || m_mesh->LocalBounds().IsEmpty())
        return {};
    const Transform& transform = GetTransform();
    if (m_boundsVersion != transform.WorldVersion()) {
        m_boundsVersion = transform.WorldVersion();
        m_bounds = m_mesh->LocalBounds().Transformed(transform.LocalToWorld());
    }
    return m_bounds;
}

void MeshRenderer::Draw(DrawList& list) {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    // The last argument tells whether the matrix equals that of the previous draw; a first draw
    // counts as unmoved.
    list.AddMesh(m_mesh, Properties(), toWorld, GetColor(), m_lastDrawnAt.value_or(toWorld) == toWorld);
    m_lastDrawnAt = toWorld;
}

} // namespace engine
