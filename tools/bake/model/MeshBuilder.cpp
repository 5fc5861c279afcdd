/*
 * Places polygons with the current transform, cuts them into triangles and welds the corners of
 * each finished shape into indexed vertices. Both AddFace and AddPolygon end in AddTriangle, which
 * collects loose corners; CloseShape then groups these by position, and Weld turns each group into
 * vertices with a common outline direction. Corners are transformed as they are added, so a later
 * change of placement does not move them. Corners that no CloseShape follows stay out of the mesh.
 */
#include "bake/model/MeshBuilder.h"

#include <algorithm>
#include <numeric>

namespace bake {
namespace {

constexpr float kNegligible = 1e-12f;

/// Equal for points that differ only by rounding.
uint64_t WeldKey(Vec3 point) {
    // Cells are 1/512 wide, and the offset puts multiples of 1/512 near the middle of a cell,
    // where rounding does not tip them over an edge: 0 and -.0005 both fall into cell 0. Each axis
    // keeps 21 bits, so points 4096 apart along an axis get the same key.
    const auto cell = [](float value) { return uint64_t(int64_t(std::floor(value * 512 + .4871f)) & 0x1FFFFF); };
    return cell(point.x) << 42 | cell(point.y) << 21 | cell(point.z);
}

Vec3 DirectionOr(Vec3 vector, Vec3 fallback) {
    return glm::dot(vector, vector) > 1e-6f ? glm::normalize(vector) : fallback;
}

} // namespace

Vec3 FaceNormal(std::span<const Vec3> points, Vec3 outward) {
    Vec3 area(0);
    for (size_t i = 2; i < points.size(); ++i)
        area += glm::cross(points[i - 1] - points[0], points[i] - points[0]);
    // The sum is twice the area, pointing along the normal. Close to zero it has no usable
    // direction.
    if (glm::dot(area, area) < kNegligible)
        return glm::normalize(outward);
    return glm::normalize(glm::dot(area, outward) < 0 ? -area : area);
}

MeshBuilder::Placement::Placement(MeshBuilder& builder, const Mat4& transform)
    : m_builder(builder), m_outer(builder.m_transform) {
    // The new transform stands on the right, so it acts first and the outer placement then carries
    // the result. Placements must end in the reverse order of their making, because each puts back
    // the transform it found.
    m_builder.SetTransform(m_outer * transform);
}

MeshBuilder::Placement::~Placement() {
    m_builder.SetTransform(m_outer);
}

void MeshBuilder::SetTransform(const Mat4& transform) {
    m_transform = transform;
    // The inverse transpose keeps normals at right angles to their surface under uneven scales. It
    // needs a transform that can be inverted.
    m_normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
}

void MeshBuilder::AddPolygon(std::span<const Corner> corners, Rgb colour) {
    const auto placed = [&](const Corner& corner) {
        return MeshVertex{Vec3(m_transform * glm::vec4(corner.position, 1)),
                          glm::normalize(m_normalTransform * corner.normal), Vec3(0),
                          Color32(colour >> 16, colour >> 8 & 255, colour & 255, 255)};
    };
    for (size_t i = 2; i < corners.size(); ++i)
        AddTriangle(placed(corners[0]), placed(corners[i - 1]), placed(corners[i]));
}

void MeshBuilder::AddPolygon(std::initializer_list<Corner> corners, Rgb colour) {
    AddPolygon(std::span(corners.begin(), corners.size()), colour);
}

void MeshBuilder::AddFace(std::span<const Vec3> points, Vec3 outward, Rgb colour) {
    // Taken from the whole outline, so that its triangles share one normal. Like `outward` it is
    // not yet placed; AddPolygon turns it.
    const Vec3 normal = FaceNormal(points, outward);
    for (size_t i = 2; i < points.size(); ++i)
        AddPolygon({{points[0], normal}, {points[i - 1], normal}, {points[i], normal}}, colour);
}

void MeshBuilder::AddFace(std::initializer_list<Vec3> points, Vec3 outward, Rgb colour) {
    AddFace(std::span(points.begin(), points.size()), outward, colour);
}

void MeshBuilder::AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
    // Quads with two corners on one spot, as at the pole of a lathe, leave an empty triangle here.
    if (glm::dot(area, area) < kNegligible)
        return;
    // The normals decide the winding, which also puts right the triangles that a mirroring
    // transform has turned inside out.
    const bool reversed = glm::dot(area, a.normal + b.normal + c.normal) < 0;
    m_openCorners.insert(m_openCorners.end(), {a, reversed ? c : b, reversed ? b : c});
}

void MeshBuilder::CloseShape() {
    const size_t count = m_openCorners.size();
    std::vector<uint64_t> keys(count);
    Vec3 centre(0);
    for (size_t i = 0; i < count; ++i) {
        keys[i] = WeldKey(m_openCorners[i].position);
        centre += m_openCorners[i].position / float(count);
    }
    std::vector<uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0u);
    // Brings corners with equal keys together. Being stable, it leaves those of one point in the
    // order they were added.
    std::ranges::stable_sort(order, [&](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });

    m_data.indices.resize(m_data.indices.size() + count);
    for (auto first = order.begin(); first != order.end();) {
        const auto last = std::find_if(first, order.end(), [&](uint32_t i) { return keys[i] != keys[*first]; });
        // Weld writes each index at its corner's own place, so the triangles keep their order
        // although the vertices are made point by point.
        Weld({first, last}, centre, std::span(m_data.indices).last(count));
        first = last;
    }
    m_openCorners.clear();
}

/// Turns the open corners that lie at one point into as few vertices as their normals and colours allow.
void MeshBuilder::Weld(std::span<const uint32_t> corners, Vec3 shapeCentre, std::span<uint32_t> indices) {
    const size_t first = m_data.vertices.size();
    Vec3 normalSum(0);
    for (uint32_t corner : corners) {
        const MeshVertex& vertex = m_openCorners[corner];
        // The search starts at this point's first vertex, so neither other points nor earlier
        // shapes are matched. Normals up to about 2.5 degrees apart count as equal.
        const auto twin =
            std::find_if(m_data.vertices.begin() + ptrdiff_t(first), m_data.vertices.end(), [&](const MeshVertex& v) {
                return v.color == vertex.color && glm::dot(v.normal, vertex.normal) > .999f;
            });
        // Without a twin this is the number of vertices so far, which is the index that the one
        // pushed next will have.
        indices[corner] = uint32_t(twin - m_data.vertices.begin());
        if (twin == m_data.vertices.end()) {
            m_data.vertices.push_back(vertex);
            // Only new vertices count, so a face that meets the point with two triangles does not
            // pull the outline towards its side.
            normalSum += vertex.normal;
        }
    }
    // The two sides of a sheet cancel out; its outline widens away from its middle.
    for (MeshVertex& vertex : std::span(m_data.vertices).subspan(first))
        vertex.hull = DirectionOr(normalSum, DirectionOr(vertex.position - shapeCentre, vertex.normal));
}

} // namespace bake
