/*
 * Keeps triangles in driver buffers and draws many copies of them in one call. The constructor
 * records the vertex layout, Upload fills the buffers, and Draw points the per-copy inputs at the
 * caller's instance buffer. Geometry::Of does the first two for a mesh and stores the result in it
 * for later calls.
 */
#include "engine/render/gl/Geometry.h"

namespace engine::gl {
namespace {

constexpr GLuint kTintLocation = 5;
constexpr GLuint kMatrixLocation = 6;

} // namespace

const Geometry& Geometry::Of(const Mesh& mesh) {
    if (!mesh.m_uploaded) {
        mesh.m_uploaded = std::make_shared<Geometry>();
        mesh.m_uploaded->Upload(mesh.Vertices(), mesh.Indices(), GL_STATIC_DRAW);
    }
    return *mesh.m_uploaded;
}

Geometry::Geometry() {
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    Attribute(0, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
    Attribute(1, 4, GL_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, normal));
    Attribute(2, 4, GL_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, hull));
    Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, color));
    Attribute(4, 2, GL_UNSIGNED_SHORT, sizeof(PackedVertex), offsetof(PackedVertex, uv));
    // Locations 5 to 8, the tint and three matrix rows, advance once per copy, not per vertex.
    for (GLuint location = kTintLocation; location < kMatrixLocation + 3; ++location)
        glVertexAttribDivisor(location, 1);
}

void Geometry::Upload(std::span<const PackedVertex> vertices, std::span<const uint32_t> indices, GLenum usage) {
    // Bound first, so that this layout records the index buffer.
    glBindVertexArray(m_layout);
    Fill(GL_ARRAY_BUFFER, m_vertices, vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, m_indices, indices, usage);
    m_indexCount = static_cast<int>(indices.size());
}

void Geometry::Draw(GLuint instances, int first, int count) const {
    // glDrawElementsInstanced takes no first instance, so the byte offset does that job: with
    // first = 3, the inputs start three Instances in.
    const size_t start = first * sizeof(Instance);
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    Attribute(kTintLocation, 4, GL_UNSIGNED_BYTE, sizeof(Instance), start + offsetof(Instance, tint));
    // These offsets need toWorld to stay the first member of Instance.
    for (int row = 0; row < 3; ++row)
        Attribute(kMatrixLocation + row, 4, GL_FLOAT, sizeof(Instance), start + row * sizeof(Vec4));
    glDrawElementsInstanced(GL_TRIANGLES, m_indexCount, GL_UNSIGNED_INT, nullptr, count);
}

} // namespace engine::gl
