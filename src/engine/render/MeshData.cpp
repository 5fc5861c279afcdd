/*
 * Joins and measures triangle meshes, keeping normals and winding right under a transform.
 */
#include "engine/render/MeshData.h"

namespace engine {

void MeshData::Append(const MeshData& other, const Mat4& transform) {
    // Taken before any vertex is added, as it shifts the new indices. With 4 vertices present,
    // triangle (0, 1, 2) becomes (4, 5, 6), or (4, 6, 5) when mirrored.
    const auto base = static_cast<uint32_t>(vertices.size());
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (size_t i = 0; i < other.indices.size(); i += 3)
        for (size_t corner : {i, mirrored ? i + 2 : i + 1, mirrored ? i + 1 : i + 2})
            indices.push_back(base + other.indices[corner]);

    const glm::mat3 turn = NormalMatrix(transform);
    for (const MeshVertex& vertex : other.vertices)
        vertices.push_back({transform * Vec4(vertex.position, 1), Normalized(turn * vertex.normal),
                            Normalized(turn * vertex.hull), vertex.color, vertex.uv});
}

Bounds MeshData::ComputeBounds() const {
    Bounds bounds;
    for (const MeshVertex& vertex : vertices)
        bounds.Add(vertex.position);
    return bounds;
}

glm::mat3 NormalMatrix(const Mat4& transform) {
    const glm::mat3 linear(transform);
    // A flattening transform has no inverse, so its linear part has to do.
    return glm::determinant(linear) == 0 ? linear : glm::transpose(glm::inverse(linear));
}

} // namespace engine
