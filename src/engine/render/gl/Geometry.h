#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/Handles.h"

namespace engine::gl {

/// Where one copy of a geometry stands.
struct Instance {
    glm::mat3x4 toWorld{1}; ///< The first three rows of the matrix.
    Color32 tint{255, 255, 255, 255};
};

/// Triangles in the driver's memory.
class Geometry {
public:
    /// Uploads a mesh the first time it is asked for.
    static const Geometry& Of(const Mesh& mesh);

    Geometry();

    void Upload(std::span<const PackedVertex> vertices, std::span<const uint32_t> indices, GLenum usage);
    /// Draws `count` copies, placed by the buffer's instances from `first` on.
    void Draw(GLuint instances, int first, int count) const;
    int Triangles() const { return m_indexCount / 3; }

private:
    VertexArrayHandle m_layout;
    BufferHandle m_vertices;
    BufferHandle m_indices;
    int m_indexCount = 0;
};

} // namespace engine::gl
