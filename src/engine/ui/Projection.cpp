/*
 * Carries points out to the screen by way of world space, and brings screen points back by meeting
 * a ray with the object's plane. The rectangle form sends its corners through the point form and
 * encloses the results.
 */
#include "engine/ui/Projection.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

Vec2 LocalToScreen(const Transform& node, Vec2 point, Ref<Camera> camera) {
    const Vec3 world = node.TransformPoint({point, 0});
    return camera ? camera->WorldToScreenPoint(world) : world;
}

Rect LocalToScreen(const Transform& node, const Rect& rect, Ref<Camera> camera) {
    Bounds bounds;
    // Any corner can end up outermost once the object is turned: a 2 by 2 square turned by 45
    // degrees spans about 2.83 each way.
    for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)})
        bounds.Add(Vec3(LocalToScreen(node, corner, camera), 0));
    return {bounds.min, bounds.max};
}

std::optional<Vec2> ScreenToLocal(const Transform& node, Vec2 screenPoint, Ref<Camera> camera) {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}};
    // Solves origin + x * right + y * up = ray.At(distance), which needs no scale along the object's own z.
    const Mat4& pose = node.LocalToWorld();
    const glm::mat3 axes{Vec3(pose[0]), Vec3(pose[1]), -ray.direction};
    const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(pose[3]));
    // A ray along the plane, or an axis scaled to zero, makes the matrix singular and the solution
    // not finite. Without a camera the sign of the distance is ignored.
    if (!IsFinite(solution) || (camera && solution.z < 0))
        return std::nullopt;
    return Vec2(solution);
}

} // namespace engine
