/*
 * Lays out the sea to the left of the road and works out where water is too deep to stand in.
 * `Parallel` offsets the legs, `Waterline` makes a smooth wavy line of them, and both the drawn
 * bands and `DeepWater` join two such lines point by point. `DeepWater` lays the patches over the
 * sea and answers from the same layers for a point and for a navigation mesh.
 */
#include "bake/level/Sea.h"

#include "engine/scene/Fields.h"

namespace bake {
namespace {

// Stays below `kBeyondTheEnds`: a left turn takes this much off the far line of the first or last
// leg, and the extension makes up for it.
constexpr float kOpenWater = 220;
constexpr float kBeyondTheEnds = 260;
constexpr float kSampleStep = 2.2f;
constexpr int kRoundingPasses = 3;
constexpr float kWaveHeight = 0.9f;
constexpr int kSamplesAWave = 9;

/// Where the line `distance` to the left of a leg starts and ends, mitred to those of its neighbours.
std::array<Vec2, 2> Parallel(const Route& route, size_t index, float distance) {
    const std::vector<Leg>& legs = route.Legs();
    // For the first leg `index - 1` wraps to a huge number, which this test turns into no offset.
    // Legs meet at right angles, so a neighbour's offset runs along this leg and gives the mitre.
    const auto left = [&](size_t i) { return i < legs.size() ? Turned(legs[i].frame.along, -90) * distance : Vec2(0); };
    const Vec2 extent = route.Extent(legs[index], kBeyondTheEnds);
    return {legs[index].frame.At({extent.x, 0}) + left(index) + left(index - 1),
            legs[index].frame.At({extent.y, 0}) + left(index) + left(index + 1)};
}

/// A wavy line that keeps `distance` to the left of the road. All such lines have their points abreast.
std::vector<Vec2> Waterline(const Route& route, float distance) {
    std::vector<Vec2> line;
    for (size_t leg = 0; leg < route.Legs().size(); ++leg) {
        const auto [from, to] = Parallel(route, leg, distance);
        const Vec2 extent = route.Extent(route.Legs()[leg], kBeyondTheEnds);
        // Counted from the leg and not from the offset line, so that lines at different distances
        // have equally many points.
        const int samples = int((extent.y - extent.x) / kSampleStep);
        for (int i = 0; i < samples; ++i)
            line.push_back(glm::mix(from, to, float(i) / float(samples)));
    }
    for (int pass = 0; pass < kRoundingPasses; ++pass) {
        // Each pass reads a copy, or a point would be averaged with a neighbour already moved.
        const std::vector<Vec2> sharp = line;
        for (size_t i = 1; i + 1 < line.size(); ++i)
            line[i] = (sharp[i - 1] + sharp[i] + sharp[i + 1]) / 3.f;
    }
    const std::vector<Vec2> calm = line;
    for (size_t i = 1; i + 1 < line.size(); ++i)
        line[i] += Turned(glm::normalize(calm[i + 1] - calm[i - 1]), 90) * kWaveHeight *
                   std::sin(2 * kPi * float(i) / kSamplesAWave);
    return line;
}

} // namespace

Region BeyondTheRoad(const Route& route, float distance) {
    Region region;
    for (size_t i = 0; i < route.Legs().size(); ++i) {
        const auto near = Parallel(route, i, distance), far = Parallel(route, i, kOpenWater);
        // A leg between two left turns loses 220 at either end of its far line, so one of 100
        // would run backwards.
        if (glm::dot(far[1] - far[0], route.Legs()[i].frame.along) <= 0)
            throw ContentError("a road by the sea cannot turn left twice running", route.Place());
        region.Add({near[0], near[1], far[1], far[0]});
    }
    return region;
}

void DrawSea(MeshBuilder& mesh, const Level& level, const Palette& palette, float height) {
    const std::vector<Value>& bands = level.theme.Require("sea").Items();
    std::vector<Vec2> far = Waterline(level.route, kOpenWater);
    // Works inward from the open water, each band ending where the one before began, so they can
    // share a height. The theme must list them from the shore outward.
    for (const Value& band : bands | std::views::reverse) {
        const std::vector<Vec2> near = Waterline(level.route, *level.shore + band.At(1).AsFloat());
        const Rgb colour = ReadColour(band.At(0), palette);
        for (size_t i = 1; i < near.size(); ++i)
            DrawFlat(mesh, {near[i - 1], near[i], far[i], far[i - 1]}, height, colour);
        far = near;
    }
}

DeepWater::DeepWater(const Level& level) {
    if (level.shore) {
        const std::vector<Vec2> near = Waterline(level.route, *level.shore + level.wade);
        const std::vector<Vec2> far = Waterline(level.route, kOpenWater);
        for (size_t i = 1; i < near.size(); ++i) {
            // A quad between wavy lines may not be convex, which `Overlap` needs; its two
            // triangles are.
            m_seaParts.push_back({near[i - 1], near[i], far[i]});
            m_seaParts.push_back({near[i - 1], far[i], far[i - 1]});
        }
        for (const Outline& part : m_seaParts)
            m_sea.Add(part);
    }
    for (const Patch& patch : level.layout.patches) {
        float rims = 0;
        for (const Surface::Rim& rim : patch.surface->rims)
            rims += rim.width;
        m_patches.push_back({patch.Edge(), patch.surface->IsWater() ? std::optional(patch.Edge(rims)) : std::nullopt});
    }
}

bool DeepWater::Contains(Vec2 point) const {
    // The last patch laid over the point decides, so a dry patch in the sea can be stood on, and
    // so can the rims of a pool.
    for (const Layer& layer : m_patches | std::views::reverse) {
        if (Overlap(layer.edge, {point}))
            return layer.deep && Overlap(*layer.deep, {point});
    }
    return m_sea.Contains(point);
}

std::vector<GroundCover> DeepWater::Cover() const {
    std::vector<GroundCover> cover;
    for (const Outline& part : m_seaParts)
        cover.push_back({part, false});
    for (const Layer& layer : m_patches) {
        // Ground that lies over nothing deep is walkable already.
        if (!cover.empty())
            cover.push_back({layer.edge, true});
        if (layer.deep)
            cover.push_back({*layer.deep, false});
    }
    return cover;
}

} // namespace bake
