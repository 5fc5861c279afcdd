#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/MeshData.h"

#include <memory>
#include <span>

namespace engine {

namespace gl {
class Geometry;
}

/// A MeshVertex as it is stored and drawn.
struct PackedVertex {
    Vec3 position;
    glm::i8vec4 normal;
    glm::i8vec4 hull;
    Color32 color;
    glm::u16vec2 uv; ///< 0 to 1.
};

/// Vertex-coloured triangles that any number of renderers share.
class Mesh final : public Asset {
public:
    Mesh() = default;
    explicit Mesh(const MeshData& data);

    void Read(const Value& file) override;

    std::span<const PackedVertex> Vertices() const { return m_vertices; }
    std::span<const uint32_t> Indices() const { return m_indices; }
    const Bounds& LocalBounds() const { return m_bounds; }

private:
    friend class gl::Geometry;

    std::vector<PackedVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    Bounds m_bounds;
    mutable std::shared_ptr<gl::Geometry> m_uploaded;
};

/// The asset file of a mesh.
Value WriteMesh(const MeshData& data);

} // namespace engine
