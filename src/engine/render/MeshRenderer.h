/*
 * Places a shared mesh in the scene and remembers what it last computed and drew.
 */
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
public:
    Ref<Mesh> GetMesh() const { return m_mesh; }
    void SetMesh(Ref<Mesh> mesh);

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

private:
    Ref<Mesh> m_mesh;
    std::optional<Mat4> m_lastDrawnAt;
    // The transform version that `m_bounds` was computed for; empty forces a new computation.
    mutable std::optional<uint32_t> m_boundsVersion;
    mutable Bounds m_bounds;

    AUTHORED_FIELDS(MeshRenderer, Renderer, m_mesh)
};

} // namespace engine
