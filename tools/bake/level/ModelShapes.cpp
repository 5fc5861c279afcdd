/*
 * Measures a model's mesh by flattening slices of it into convex outlines, and keeps the result
 * under the model's name. `Of` fills that cache under a lock, with one `Slice` for the whole, one
 * for what is below head height and one for what a walker meets; `Placed` then carries such an
 * outline into the world.
 */
#include "bake/level/ModelShapes.h"

#include "bake/model/ModelLibrary.h"

namespace bake {
namespace {

constexpr float kStepHeight = 0.55f;
constexpr float kHeadHeight = 1.6f;

/// The outline of the slice of a mesh between two heights.
Outline Slice(const MeshData& mesh, float low, float high) {
    std::vector<Vec2> points;
    for (const MeshVertex& vertex : mesh.vertices) {
        if (vertex.position.y >= low && vertex.position.y <= high)
            points.push_back(Flat(vertex.position));
    }
    const std::vector<uint32_t>& indices = mesh.indices;
    // Vertices alone would miss a wall with corners at heights 0 and 3, so the points where
    // triangle edges rise through either height are added. With infinite heights no edge
    // qualifies.
    for (size_t i = 0; i < indices.size(); ++i) {
        const Vec3 a = mesh.vertices[indices[i]].position;
        const Vec3 b = mesh.vertices[indices[i % 3 == 2 ? i - 2 : i + 1]].position;
        for (float height : {low, high}) {
            if (a.y < height && b.y > height)
                points.push_back(Flat(glm::mix(a, b, (height - a.y) / (b.y - a.y))));
        }
    }
    return ConvexHull(std::move(points));
}

} // namespace

const ModelShape& ModelShapes::Of(const std::string& model, SourcePlace place) {
    const ModelLibrary& models = m_bakery.Shared<ModelLibrary>();
    const std::lock_guard lock(m_mutex);
    if (const auto known = m_shapes.find(model); known != m_shapes.end())
        return known->second;
    if (!models.Has(model))
        throw ContentError("there is no model " + model, place);

    const MeshData& mesh = models.MeshOf(model);
    // Map nodes stay put, so references handed out earlier survive later insertions.
    return m_shapes[model] = {ModelLibrary::ResourcePath(model), mesh.ComputeBounds(), Slice(mesh, -INFINITY, INFINITY),
                              Slice(mesh, -INFINITY, kHeadHeight), Slice(mesh, kStepHeight, kHeadHeight)};
}

Outline Placed(Outline points, const Frame& frame, float scale) {
    for (Vec2& point : points)
        point = frame.origin + Turned(point * scale, frame.Yaw());
    return points;
}

} // namespace bake
