/*
 * Builds the mesh of a road piece, straight or bent, from one description in road coordinates.
 * `RoadMesh` lists the kerbstones, slabs, markings and asphalt, and `RoadPainter` maps them to the
 * ground through `At`, which hides the difference between the two pieces. Flat strips are stacked
 * in sheets, so that a marking lies above the asphalt.
 */
#include "bake/level/RoadMesh.h"

#include "bake/model/Shapes.h"

namespace bake {
namespace {

/// A piece is this many kerbstones long.
constexpr int kStones = 10;
constexpr float kKerbWidth = 0.45f;
constexpr float kEdgingWidth = 0.26f;
constexpr float kJoint = 0.08f;

/// Draws in road coordinates: `along` in kerbstones, `across` in units from the centre line.
class RoadPainter {
public:
    RoadPainter(ERoadPiece piece, float height) : m_piece(piece), m_height(height) {}

    void Paint(Vec2 along, Vec2 across, int sheet, Rgb colour) {
        // A full strip round a bend is cut into ten chords of 9 degrees; on a straight one quad is
        // enough.
        const int steps = m_piece == ERoadPiece::Bend ? int(std::ceil(along.y - along.x)) : 1;
        for (int i = 0; i < steps; ++i) {
            const float from = glm::mix(along.x, along.y, float(i) / float(steps));
            const float to = glm::mix(along.x, along.y, float(i + 1) / float(steps));
            DrawFlat(m_mesh, {At(from, across.x), At(to, across.x), At(to, across.y), At(from, across.y)},
                     m_height + kSheet * float(sheet), colour);
        }
    }

    // The stone lies on the chord between its two ends, so in a bend its length follows its
    // radius: about 2.18 for the outer kerb and 0.96 for the inner, before the joint is taken off.
    void Stone(int index, float across, Vec2 section, float bevel, Rgb colour) {
        const Vec2 from = At(float(index), across), to = At(float(index + 1), across);
        const MeshBuilder::Placement placement(
            m_mesh, ComposeMatrix(Lifted((from + to) / 2.f, m_height), LookRotation(Lifted(to - from)), Vec3(1)));
        Draw(m_mesh, Box{.size = {section.x, 2 * section.y, glm::distance(from, to) - kJoint / 2}, .bevel = bevel},
             colour);
    }

    MeshBuilder Finish() { return std::move(m_mesh); }

private:
    // In a bend `across` adds to the radius: the inner pavement edge, at -8, has radius 2.
    Vec2 At(float along, float across) const {
        if (m_piece == ERoadPiece::Bend)
            return Turned({0, kBendRadius + across}, 90 * along / kStones);
        return {across, kRoadPieceLength * along / kStones};
    }

    MeshBuilder m_mesh;
    ERoadPiece m_piece;
    float m_height;
};

} // namespace

MeshBuilder RoadMesh(ERoadPiece piece, const Value& colours, const Palette& palette, float height) {
    colours.AllowKeys({"asphalt", "line", "kerb", "slab", "slab2", "joint"});
    const auto colour = [&](std::string_view key) { return ReadColour(colours.Require(key), palette); };
    constexpr float kInner = kRoadEdge + kKerbWidth / 2, kSlab = (kPavementEdge - kEdgingWidth - kInner) / 2;
    RoadPainter road(piece, height);

    // What lies on top comes first, so that the depth test spares the work for what it covers.
    for (float side : {-1.f, 1.f}) {
        for (int stone = 0; stone < kStones; ++stone) {
            road.Stone(stone, side * kRoadEdge, {kKerbWidth, 0.2f}, 0.08f, colour("kerb"));
            road.Stone(stone, side * (kPavementEdge - kEdgingWidth / 2), {kEdgingWidth, 0.15f}, 0, colour("kerb"));
            for (int row = 0; row < 2; ++row) {
                const Vec2 across = Vec2(kInner + kSlab * float(row)) + Vec2(kJoint / 2, kSlab - kJoint / 2);
                // The hash gives the same pattern at each bake. `2 * int(side)` numbers the rows
                // -2, -1, 2 and 3, so that the two pavements differ.
                road.Paint(float(stone) + Vec2(0.02f, 0.98f), side * across, 1,
                           colour(Scramble(stone, row + 2 * int(side)) % 5 < 3 ? "slab" : "slab2"));
            }
        }
        road.Paint({0, kStones}, side * Vec2(kRoadEdge, kPavementEdge), 0, colour("joint"));
        road.Paint({0, kStones}, side * Vec2(3.1f, 3.26f), 1, colour("line"));
    }
    // Dashes run from 0.5 to 1.5, then 2.5 to 3.5, up to 9.5. The half gap at either end lets the
    // next piece carry on the rhythm.
    for (int dash = 0; dash < kStones; dash += 2)
        road.Paint(float(dash) + Vec2(0.5f, 1.5f), {-0.13f, 0.13f}, 1, colour("kerb"));
    road.Paint({0, kStones}, {-kRoadEdge, kRoadEdge}, 0, colour("asphalt"));
    return road.Finish();
}

} // namespace bake
