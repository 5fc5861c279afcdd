/*
 * Draws flat patches of ground as coloured polygons. `Surface` reads how the ground looks,
 * `Patch::Edge` gives the outline at some inset, and `DrawPatch` works inward through the rims,
 * then puts the pattern of `DrawRows` or `DrawRings` one sheet above the fill, which shows through
 * the gaps between cells.
 */
#include "bake/level/Surface.h"

#include "engine/scene/Fields.h"

namespace bake {
namespace {

constexpr int kRoundSides = 28;

// Cells stretch to fit a whole number: a length of 7 with cells of 2 gives round(3.5) = 4 cells of
// 1.75. A size of 0 means one cell over the whole length.
int CellCount(float length, float cell) {
    return cell > 0 ? std::max(1, int(std::round(length / cell))) : 1;
}

Rgb CellColour(const Surface& surface, int i, int j) {
    // Unmixed, two colours make a chequer: the sum is 0, 1 or 2, and 2 wraps to the first. There
    // must be at least one colour, which `DrawPatch` checks.
    return surface.colours[(surface.mixed ? Scramble(i, j) : uint32_t(i % 2 + j % 2)) % surface.colours.size()];
}

void DrawRows(MeshBuilder& mesh, const Patch& patch, Vec2 half, float height) {
    const Surface& surface = *patch.surface;
    const glm::ivec2 count(CellCount(2 * half.x, surface.cell.x), CellCount(2 * half.y, surface.cell.y));
    const Vec2 cell = 2.f * half / Vec2(count), reach = (cell - surface.gap) / 2.f;
    for (int i = 0; i < count.x; ++i) {
        for (int j = 0; j < count.y; ++j) {
            const Vec2 center = patch.frame.At((Vec2(i, j) + 0.5f) * cell - half);
            DrawFlat(mesh, Rectangle(center, patch.frame.along * reach.x, patch.frame.out * reach.y), height,
                     CellColour(surface, i, j));
        }
    }
}

void DrawRings(MeshBuilder& mesh, const Patch& patch, Vec2 half, float height) {
    const Surface& surface = *patch.surface;
    const float radius = (half.x + half.y) / 2;
    const int rings = CellCount(radius, surface.cell.y);
    const auto at = [&](float degrees, float distance) {
        // Scales a unit circle by both halves, so an oblong patch gets ellipses.
        return patch.frame.At(Turned({0, distance / radius}, degrees) * half);
    };
    for (int ring = 0; ring < rings; ++ring) {
        const float inner = radius * float(ring) / float(rings) + surface.gap.y / 2;
        const float outer = radius * float(ring + 1) / float(rings) - surface.gap.y / 2;
        // Half the ring is counted and then doubled, so the number is even and two alternating
        // colours still alternate where the ring closes. An outer radius of 3 with cells of 1
        // gives 2 * 9 = 18 stones.
        const int stones = surface.cell.x > 0 ? 2 * std::max(4, CellCount(kPi * outer, surface.cell.x)) : kRoundSides;
        const float joint = glm::degrees(surface.gap.x / 2 / outer);
        for (int stone = 0; stone < stones; ++stone) {
            const float from = 360.f * float(stone) / float(stones) + joint,
                        to = 360.f * float(stone + 1) / float(stones) - joint;
            DrawFlat(mesh, {at(from, inner), at(to, inner), at(to, outer), at(from, outer)}, height,
                     CellColour(surface, surface.cell.x > 0 ? stone : 0, ring));
        }
    }
}

} // namespace

Surface::Surface(const Value& data, const Palette& palette)
    : mixed(Read(data["mixed"], false)), cell(Read<Vec2>(data["cell"])), gap(Read<Vec2>(data["gap"])),
      deep(Read(data["deep"], false)), shallow(Read(data["shallow"], false)) {
    data.AllowKeys({"fill", "colours", "mixed", "cell", "gap", "rims", "deep", "shallow"});
    if (data.Has("fill"))
        fill = ReadColour(data["fill"], palette);
    for (const Value& colour : data["colours"].Items())
        colours.push_back(ReadColour(colour, palette));
    for (const Value& rim : data["rims"].Items())
        rims.push_back({ReadColour(rim.At(0), palette), rim.At(1).AsFloat()});
}

Outline Patch::Edge(float inset) const {
    // An inset beyond the half size collapses the patch to a line or a point instead of turning it
    // inside out.
    const Vec2 reach = glm::max(half - inset, 0.f);
    if (!round)
        return Rectangle(frame.origin, frame.along * reach.x, frame.out * reach.y);
    Outline edge;
    // The number of points does not depend on the inset, so `DrawPatch` can join two edges by
    // index.
    for (int side = 0; side < kRoundSides; ++side)
        edge.push_back(frame.At(Turned({0, 1}, 360.f * float(side) / kRoundSides) * reach));
    return edge;
}

void DrawPatch(MeshBuilder& mesh, const Patch& patch, float height) {
    float inset = 0;
    for (const Surface::Rim& rim : patch.surface->rims) {
        // `outer` must be taken before `inset` grows, so the order of these two counts.
        const Outline outer = patch.Edge(inset), inner = patch.Edge(inset += rim.width);
        for (size_t i = 0, last = outer.size() - 1; i < outer.size(); last = i++)
            DrawFlat(mesh, {outer[last], outer[i], inner[i], inner[last]}, height, rim.colour);
    }
    // At least 0.01 is left, since `DrawRings` divides by the mean of the halves.
    if (!patch.surface->colours.empty())
        (patch.round ? DrawRings : DrawRows)(mesh, patch, glm::max(patch.half - inset, 0.01f), height + kSheet);
    if (patch.surface->fill)
        DrawFlat(mesh, patch.Edge(inset), height, *patch.surface->fill);
}

void DrawFlat(MeshBuilder& mesh, const Outline& outline, float height, Rgb colour) {
    std::vector<MeshBuilder::Corner> corners;
    for (Vec2 point : outline)
        corners.push_back({Lifted(point, height), kUp});
    mesh.AddPolygon(corners, colour);
    mesh.CloseShape();
}

Rgb ReadColour(const Value& name, const Palette& palette) {
    try {
        return palette.Parse(name.AsText()).Mixed();
    } catch (const std::invalid_argument& error) {
        name.Fail(error.what());
    }
}

uint32_t Scramble(int a, int b) {
    // The 1 keeps (0, 0) from staying 0 through both rounds. Unsigned arithmetic wraps, so
    // overflow is well defined.
    uint32_t bits = uint32_t(a) * 0x9E3779B1u + uint32_t(b) * 0x85EBCA77u + 1;
    for (int round = 0; round < 2; ++round)
        bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    return bits ^ bits >> 15;
}

} // namespace bake
