/*
 * Turns MeshData into the compact vertices that are stored and drawn. The constructor and
 * WriteMesh share Pack, so a mesh built in memory equals one read back from its file, while Read
 * checks what the file holds.
 */
#include "engine/render/Mesh.h"

namespace engine {
namespace {

static_assert(sizeof(PackedVertex) == 28, "baked files hold vertices byte for byte");

// Scales a unit vector to signed bytes: (0, 1, 0) becomes (0, 127, 0), with a fourth byte of
// padding.
glm::i8vec4 PackDirection(Vec3 direction) {
    return {glm::round(Normalized(direction) * 127.f), 0};
}

std::vector<PackedVertex> Pack(const std::vector<MeshVertex>& vertices) {
    std::vector<PackedVertex> packed;
    packed.reserve(vertices.size());
    for (const MeshVertex& vertex : vertices)
        packed.push_back({vertex.position, PackDirection(vertex.normal), PackDirection(vertex.hull), vertex.color,
                          glm::round(glm::clamp(vertex.uv, 0.f, 1.f) * 65535.f)});
    return packed;
}

} // namespace

Mesh::Mesh(const MeshData& data)
    : m_vertices(Pack(data.vertices)), m_indices(data.indices), m_bounds(data.ComputeBounds()) {}

void Mesh::Read(const Value& file) {
    m_vertices = file.Require("vertices").AsBlobOf<PackedVertex>();
    m_indices = file.Require("indices").AsBlobOf<uint32_t>();
    // Three vertices allow only the indices 0 to 2, and each triangle takes three indices.
    if (m_indices.size() % 3 != 0 || std::ranges::any_of(m_indices, [&](uint32_t i) { return i >= m_vertices.size(); }))
        file.Fail("the triangles of a mesh do not match its vertices");
    for (const PackedVertex& vertex : m_vertices) {
        if (!IsFinite(vertex.position))
            file.Fail("a vertex of a mesh is not finite");
        m_bounds.Add(vertex.position);
    }
}

Value WriteMesh(const MeshData& data) {
    return Value::Map({{"vertices", Value::BlobOf(Pack(data.vertices))}, {"indices", Value::BlobOf(data.indices)}});
}

} // namespace engine
