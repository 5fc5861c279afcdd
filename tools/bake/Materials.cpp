/*
 * Turns the YAML files of three content folders into material, texture and mesh assets. Materials
 * pass through as they are, a gradient is sampled into a strip one pixel high, and a fan becomes a
 * mesh whose u coordinates choose places along a texture. BakeFolder wraps the reading and making
 * of each file in its own Attempt.
 */
#include "bake/Materials.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace bake {
namespace {

constexpr int kGradientWidth = 128;
constexpr int kFanSegments = 20;
/// A fan's inside wears the texture up to here, and its rim the texture's right edge.
constexpr float kFanInside = .9f;

Color ColorAt(const std::map<float, Color>& stops, float place) {
    // Finds the first stop at or after `place`; beyond either end the outermost colour holds. With
    // stops at 0.2 and 0.6, a place of 0.3 takes a quarter of the second colour. `stops` must not
    // be empty, because the first check would then dereference the end.
    const auto after = stops.lower_bound(place);
    if (after == stops.begin())
        return after->second;
    const auto before = std::prev(after);
    if (after == stops.end())
        return before->second;
    return Lerp(before->second, after->second, (place - before->first) / (after->first - before->first));
}

Value Gradient(const Value& file) {
    file.AllowKeys({"gradient"});
    const auto stops = Read<std::map<float, Color>>(file.Require("gradient"));
    if (stops.empty())
        file.Fail("a gradient needs a colour");
    Bitmap pixels(kGradientWidth, 1);
    for (int x = 0; x < kGradientWidth; ++x) {
        // Sampling at pixel centres makes the first pixel stand for 0.5 / 128 and the last for
        // 127.5 / 128.
        const Color32 color = ToColor32(ColorAt(stops, (x + .5f) / kGradientWidth));
        std::copy_n(&color.r, 4, pixels.At(x, 0));
    }
    return WriteTexture(pixels);
}

void AddQuad(MeshData& mesh, std::array<Vec3, 4> corners, float uNear, float uFar) {
    // Quads share no vertices, so u can jump from 0.9 to 1 where a fan's inside meets its rim.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (size_t i = 0; i < corners.size(); ++i)
        mesh.vertices.push_back({.position = corners[i], .uv{i < 2 ? uNear : uFar, .5f}});
    for (uint32_t corner : {0, 2, 1, 0, 3, 2})
        mesh.indices.push_back(first + corner);
}

Value Fan(const Value& file) {
    file.AllowKeys({"radius", "halfAngle", "rim"});
    const float radius = file.Require("radius").AsFloat();
    const float halfAngle = file.Require("halfAngle").AsFloat();
    const float rim = file.Require("rim").AsFloat();
    const auto spoke = [&](int i) { return AngleAxis(halfAngle * (2.f * i / kFanSegments - 1), kUp) * kForward; };

    MeshData mesh;
    const float inner = radius - rim;
    for (int i = 0; i < kFanSegments; ++i) {
        const Vec3 left = spoke(i);
        const Vec3 right = spoke(i + 1);
        // Both near corners lie at the centre, so one triangle has no area and the other fills the
        // wedge.
        AddQuad(mesh, {Vec3(), Vec3(), right * inner, left * inner}, 0, kFanInside);
        AddQuad(mesh, {left * inner, right * inner, right * radius, left * radius}, 1, 1);
    }
    // The straight edges get strips `rim` wide, centred on the outermost spokes, so half of each
    // strip lies outside the angle.
    for (const Vec3& side : {spoke(0), spoke(kFanSegments)}) {
        const Vec3 across = glm::cross(kUp, side) * (rim / 2);
        AddQuad(mesh, {-across, across, side * radius + across, side * radius - across}, 1, 1);
    }
    return WriteMesh(mesh);
}

void BakeFolder(Bakery& bakery, const std::string& folder, std::string_view type, Value (*make)(const Value&)) {
    for (const ContentFile& file : bakery.List(folder, ".yaml"))
        bakery.Attempt([&] { bakery.AddAsset(folder + "/" + file.name, type, make(file.ReadYaml())); });
}

} // namespace

void BakeMaterials(Bakery& bakery) {
    BakeFolder(bakery, "materials", "Material", [](const Value& file) { return file; });
    BakeFolder(bakery, "textures", "Texture", Gradient);
    BakeFolder(bakery, "fans", "Mesh", Fan);
}

} // namespace bake
