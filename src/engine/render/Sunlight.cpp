/*
 * Picks the light directions of a view, then works out where shadows fall and what a shadow map
 * must cover. Sunlight::Of fills in `sun`, which the other two methods read. Both take the ground
 * to lie at height 0.
 */
#include "engine/render/Sunlight.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float kHighestReceiver = 7;
constexpr float kCasterHeadroom = 40;
constexpr float kShadowDistance = 160;

/// Where the line of sight through a corner of the view comes down to `height`, or gets too far for shadows.
Vec3 SightAtHeight(const View& view, Vec2 corner, float height) {
    const Vec3 from = view.Unproject({corner, -1});
    const Vec3 direction = glm::normalize(view.Unproject({corner, 0}) - from);
    // A level or rising line misses the height and runs the full shadow distance. From y = 10 with
    // direction.y = -.5, height 0 is 20 away.
    const float distance = direction.y < 0 ? (height - from.y) / direction.y : kShadowDistance;
    return from + direction * std::clamp(distance, 0.f, kShadowDistance);
}

} // namespace

Sunlight Sunlight::Of(const View& view) {
    if (view.outdoors)
        return {glm::normalize(Vec3(.5f, .92f, -.42f)), glm::normalize(Vec3(.2f, 0, 1))};
    return {view.Rotation() * glm::normalize(Vec3(-.4f, .75f, -.55f)),
            view.Rotation() * glm::normalize(Vec3(.7f, 0, -.7f))};
}

Vec3 Sunlight::ShadowReach(const Bounds& box) const {
    // Follows the light down by the top's height, so a top at 2 moves 2 downward and lands at 0.
    return -sun * (std::max(box.max.y, 0.f) / sun.y);
}

Mat4 Sunlight::ShadowProjection(const View& view, int mapSize) const {
    const Vec3 upTheScreen = glm::cross(view.Rotation() * Vec3(1, 0, 0), Vec3(0, 1, 0));
    const Mat4 toLight = glm::lookAtLH(Vec3(0), -sun, upTheScreen);
    Bounds seen;
    for (int i = 0; i < 8; ++i) {
        const Vec3 point = SightAtHeight(view, {i & 1 ? 1 : -1, i & 2 ? 1 : -1}, i & 4 ? kHighestReceiver : 0);
        seen.Add(toLight * Vec4(point, 1));
    }
    // Coarse steps hold the size, and so the texel grid below, steady while the view shifts: 31.3
    // becomes 34.
    const Vec2 size = glm::ceil(Vec2(seen.Size()) / 2.f) * 2.f + 2.f;
    const Vec2 texel = size / static_cast<float>(mapSize);
    const Vec2 from = glm::floor((Vec2(seen.min) - 1.f) / texel) * texel;
    return glm::orthoLH_NO(from.x, from.x + size.x, from.y, from.y + size.y, seen.min.z - kCasterHeadroom,
                           seen.max.z + 2) *
           toLight;
}

} // namespace engine
