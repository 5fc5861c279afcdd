/*
 * Builds an indexed triangle mesh from quads whose two triangles share vertices. It can also be
 * unfolded into a plain list of triangles and replaced by one, after which no vertices are shared.
 */
#include "engine/ui/UiMesh.h"

#include <numeric>

namespace engine {

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void UiMesh::AddQuad(const std::array<FlatVertex, 4>& corners) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Indices count from the vertices already present: a second quad adds 4, 5, 6, 6, 7, 4.
    for (const uint32_t corner : {0, 1, 2, 2, 3, 0})
        indices.push_back(first + corner);
}

void UiMesh::AddQuad(const Rect& rect, const Rect& uv, Color color) {
    const auto corner = [&](Vec2 at) {
        return FlatVertex{Vec3(glm::mix(rect.min, rect.max, at), 0), glm::mix(uv.min, uv.max, at), ToColor32(color)};
    };
    // The corners must follow the outline, because the quad is split along the diagonal from the
    // first to the third.
    AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

std::vector<FlatVertex> UiMesh::TriangleList() const {
    std::vector<FlatVertex> triangles;
    triangles.reserve(indices.size());
    for (const uint32_t index : indices)
        triangles.push_back(vertices[index]);
    return triangles;
}

void UiMesh::SetTriangleList(std::vector<FlatVertex> triangles) {
    vertices = std::move(triangles);
    indices.resize(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
}

} // namespace engine
