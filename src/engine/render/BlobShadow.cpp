#include "engine/render/BlobShadow.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr int kSides = 12;
/// Clear of kerbs and road markings.
constexpr float kLift = .09f;
constexpr float kFadeHeight = 14;
/// Further below the ground than this, the object has gone under water, and nothing is in the light above it.
constexpr float kUnderground = -.5f;
constexpr Color kShade = Color::Rgb(0x1C3050, .34f);

struct Disc {
    std::array<FlatVertex, kSides + 1> vertices; ///< The centre comes last.
    std::vector<uint32_t> indices;

    Disc() {
        for (uint32_t i = 0; i < kSides; ++i) {
            const float angle = 2 * kPi * i / kSides;
            vertices[i] = {.position{std::sin(angle), 0, std::cos(angle)}, .color = ToColor32(kShade.WithAlpha(0))};
            indices.insert(indices.end(), {kSides, i, (i + 1) % kSides});
        }
    }
};

} // namespace

Bounds BlobShadow::WorldBounds() const {
    return Bounds{{-1, 0, -1}, {1, 0, 1}}.Transformed(Placement());
}

void BlobShadow::Draw(DrawList& list) {
    if (!list.GetView().outdoors)
        return;
    if (GetTransform().Position().y < kUnderground)
        return;
    static Disc disc;
    const float nearness = 1 - Clamp01(GetTransform().Position().y / kFadeHeight);
    disc.vertices.back().color = ToColor32(kShade.WithAlpha(kShade.a * nearness) * GetColor());
    list.Add(disc.vertices, disc.indices, {}, Placement());
}

Mat4 BlobShadow::Placement() const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const Vec2 radius = m_radius * Vec2(glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[2])));
    const float yaw = std::atan2(toWorld[2].x, toWorld[2].z);
    return ComposeMatrix({toWorld[3].x, kLift, toWorld[3].z}, glm::angleAxis(yaw, kUp), {radius.x, 1, radius.y});
}

} // namespace engine
