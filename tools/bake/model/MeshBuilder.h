#pragma once

#include "engine/render/MeshData.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace bake {

using namespace engine;

/// An opaque colour, as 0xRRGGBB.
using Rgb = uint32_t;

/// Collects coloured polygons into one indexed mesh.
///
/// Polygons come in shapes. Within a shape equal corners share a vertex, and all corners at one point get the same
/// outline direction, so that the outline's hull does not tear open along hard edges.
class MeshBuilder {
public:
    struct Corner {
        Vec3 position;
        Vec3 normal;
    };

    /// Moves all that is drawn while it lives, inside the placements made before it.
    class Placement {
    public:
        Placement(MeshBuilder& builder, const Mat4& transform);
        Placement(const Placement&) = delete;
        Placement& operator=(const Placement&) = delete;
        ~Placement();

    private:
        MeshBuilder& m_builder;
        Mat4 m_outer;
    };

    /// Adds a convex polygon to the open shape. It shows the side that its normals point to, whatever its winding.
    void AddPolygon(std::span<const Corner> corners, Rgb colour);
    void AddPolygon(std::initializer_list<Corner> corners, Rgb colour);

    /// The same for a flat-shaded polygon, showing the side that `outward` points to.
    void AddFace(std::span<const Vec3> points, Vec3 outward, Rgb colour);
    void AddFace(std::initializer_list<Vec3> points, Vec3 outward, Rgb colour);

    /// Makes the polygons added since the last call part of the mesh.
    void CloseShape();

    /// The closed shapes.
    const MeshData& Data() const { return m_data; }

private:
    void SetTransform(const Mat4& transform);
    void AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);
    void Weld(std::span<const uint32_t> corners, Vec3 shapeCentre, std::span<uint32_t> indices);

    Mat4 m_transform{1};
    glm::mat3 m_normalTransform{1};
    std::vector<MeshVertex> m_openCorners;
    MeshData m_data;
};

/// The unit normal of a flat polygon, on the side of `outward`; `outward` itself when the polygon has no area.
Vec3 FaceNormal(std::span<const Vec3> points, Vec3 outward);

} // namespace bake
