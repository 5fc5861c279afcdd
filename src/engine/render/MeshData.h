#pragma once

#include "engine/render/Color32.h"

#include <cstdint>
#include <vector>

namespace engine {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec3 hull{0, 1, 0}; ///< Where the outline grows: the mean normal of all faces that meet here.
    Color32 color{255, 255, 255, 255};
    Vec2 uv{0};
};

/// Indexed triangles. The front of a triangle (a, b, c) is the side that cross(b - a, c - a) points to.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    /// Adds a transformed copy of `other`; a mirroring transform keeps the fronts outside.
    void Append(const MeshData& other, const Mat4& transform);
    Bounds ComputeBounds() const;
};

/// What turns the normals of something that `transform` moves; they come out with any length.
glm::mat3 NormalMatrix(const Mat4& transform);

} // namespace engine
