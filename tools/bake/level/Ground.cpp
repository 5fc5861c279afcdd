/*
 * Builds the drawn ground from flat meshes at fixed heights, together with the scene objects that
 * place them. BakeThemeGround adds a tile, a straight and a bend under paths made from the theme's
 * name, and LayGround places them by the same paths, so ThemeMesh is the link between the two.
 * Patches, sea and horizon depend on the level and become meshes of its own. LayTiles has to run
 * before Horizon, which draws a ring round the rectangle that it returns.
 */
#include "bake/level/Ground.h"

#include "bake/level/RoadMesh.h"
#include "bake/level/SceneValues.h"
#include "bake/level/Sea.h"
#include "bake/level/View.h"
#include "engine/render/Mesh.h"

namespace bake {
namespace {

// Everything lies a little below 0, where people walk, and in this order.
constexpr float kHorizonHeight = -0.14f;
constexpr float kTileHeight = -0.1f;
constexpr float kSeaHeight = -0.08f;
constexpr float kRoadHeight = -0.06f;
// The lowest that a patch lies: Patches stacks overlapping ones upward from here.
constexpr float kPatchHeight = -0.04f;

constexpr float kTileSize = 24;
constexpr float kTileMargin = 30;
constexpr float kRoadBeyondTheEnds = 10 * kRoadPieceLength;
constexpr float kHorizon = 600;
constexpr std::string_view kMaterial = "materials/Ground";

std::string ThemeMesh(const std::string& theme, std::string_view piece) {
    return fmt::format("models/themes/{}/{}", theme, piece);
}

void AddMesh(Bakery& bakery, const std::string& path, const MeshBuilder& mesh) {
    bakery.AddAsset(path, "Mesh", WriteMesh(mesh.Data()));
}

// A mesh without indices adds neither an asset nor an object, so a level without patches gets no
// empty "Patches" object.
void AddOwnMesh(Value& objects, Bakery& bakery, const Level& level, const std::string& name, const MeshBuilder& mesh) {
    if (mesh.Data().indices.empty())
        return;
    const std::string path = "scenes/" + level.name + "/" + name;
    AddMesh(bakery, path, mesh);
    objects.Append(MeshObject(path, kMaterial)).Set("name", name);
}

/// Each lies on those before it that it overlaps.
MeshBuilder Patches(const std::vector<Patch>& patches) {
    MeshBuilder mesh;
    std::vector<std::pair<Outline, float>> laid;
    for (const Patch& patch : patches) {
        const Outline edge = patch.Edge(0.01f);
        float height = kPatchHeight;
        // If B overlaps A, and C overlaps only B, they lie at kPatchHeight, 2 sheets above it and
        // 4 sheets above it. A patch that overlaps none stays at the base height, however many
        // came before.
        for (const auto& [below, itsHeight] : laid) {
            if (Overlap(edge, below))
                height = std::max(height, itsHeight + 2 * kSheet);
        }
        DrawPatch(mesh, patch, height);
        laid.emplace_back(edge, height);
    }
    return mesh;
}

void LayStraight(Value& objects, const Level& level, const Leg& leg) {
    // A bend radius comes off both ends, which leaves the corner to the piece from LayBend.
    const Vec2 extent = level.route.Extent(leg, kRoadBeyondTheEnds + kBendRadius) + Vec2(kBendRadius, -kBendRadius);
    // Whole pieces are stretched or squeezed to fill the run: one 2.6 pieces long gets 3, each
    // 0.87 of its usual length. The minimum of 1 keeps the next line from dividing by zero.
    const int pieces = std::max(1, int(std::round((extent.y - extent.x) / kRoadPieceLength)));
    const float length = (extent.y - extent.x) / float(pieces);
    for (int i = 0; i < pieces; ++i) {
        const Frame start = Frame::Facing(leg.frame.At({extent.x + length * float(i), 0}), leg.frame.along);
        // The extra 0.01 of length makes each piece run a little into the next, so that no crack
        // shows between them.
        objects.Append(Posed(MeshObject(ThemeMesh(level.themeName, "straight"), kMaterial), "Road", start))
            .Set("scale", ToValue(Vec3(1, 1, (length + 0.01f) / kRoadPieceLength)));
    }
}

void LayBend(Value& objects, const Level& level, const Leg& from, const Leg& to) {
    // For a turn from (0, 1) to (1, 0) the centre lies at (r, -r) from the corner, r away from
    // both legs. `middle` points from there back to the corner, and a turn by 45 degrees, half the
    // bend, lines it up with a leg.
    const Vec2 center = from.End() + (to.frame.along - from.frame.along) * kBendRadius;
    const Vec2 middle = glm::normalize(from.End() - center);
    objects.Append(Posed(MeshObject(ThemeMesh(level.themeName, "bend"), kMaterial), "Bend",
                         Frame::Facing(center, Turned(middle, -45))));
}

/// Returns what the tiles cover.
Rect LayTiles(Value& objects, const Level& level) {
    const Rect view = GroundInView(level.route, kTileMargin).Bounds();
    // The grid is fixed to the world's origin and rounded outward: a view from -30 to 50 takes
    // tiles -2 to 2, which cover -48 to 72.
    const glm::ivec2 first(glm::floor(view.min / kTileSize)), end(glm::ceil(view.max / kTileSize));
    // A tile's corners lie about 17 from its centre, less than the 24 added here, so a tile that
    // is left out doesn't reach back to the shore.
    const Region underwater = level.shore ? BeyondTheRoad(level.route, *level.shore + kTileSize) : Region();
    for (int x = first.x; x < end.x; ++x) {
        for (int z = first.y; z < end.y; ++z) {
            const Vec2 center = (Vec2(x, z) + 0.5f) * kTileSize;
            if (!underwater.Contains(center))
                objects.Append(Posed(MeshObject(ThemeMesh(level.themeName, "tile"), kMaterial), "Tile",
                                     Frame::Facing(center, {0, 1})));
        }
    }
    // Includes the tiles left out under the sea, so the horizon starts beyond those too.
    return {Vec2(first) * kTileSize, Vec2(end) * kTileSize};
}

/// Plain ground round the tiles, for a camera that looks further than it does in play.
MeshBuilder Horizon(const Rect& tiles, Rgb colour) {
    // The ring starts 1 inside the edge of the tiles and lies below them, which leaves no gap at
    // the seam.
    const Vec2 half = tiles.Size() / 2.f - 1.f;
    const Outline inner = Rectangle(tiles.Center(), {half.x, 0}, {0, half.y});
    const Outline outer = Rectangle(tiles.Center(), {half.x + kHorizon, 0}, {0, half.y + kHorizon});
    MeshBuilder mesh;
    // `last` trails `i` by one corner, so the quads span corners 3-0, 0-1, 1-2 and 2-3.
    for (size_t i = 0, last = 3; i < 4; last = i++)
        DrawFlat(mesh, {outer[last], outer[i], inner[i], inner[last]}, kHorizonHeight, colour);
    return mesh;
}

} // namespace

void BakeThemeGround(Bakery& bakery, const std::string& name, const Value& theme) {
    // Also lists the keys that are read elsewhere, such as `shore` and `wade` in ReadLevel, since
    // a theme may hold them.
    theme.AllowKeys({"ground", "road", "shore", "wade", "sea", "rows", "scatter"});
    const LevelKit& kit = bakery.Shared<LevelKit>();
    MeshBuilder tile;
    // Centred on the origin, because LayTiles poses each tile by its centre.
    DrawPatch(tile, {&kit.SurfaceNamed(theme.Require("ground")), Frame::Facing({0, 0}, {0, 1}), Vec2(kTileSize / 2)},
              kTileHeight);
    AddMesh(bakery, ThemeMesh(name, "tile"), tile);
    AddMesh(bakery, ThemeMesh(name, "straight"),
            RoadMesh(ERoadPiece::Straight, theme.Require("road"), kit.Colours(), kRoadHeight));
    AddMesh(bakery, ThemeMesh(name, "bend"), RoadMesh(ERoadPiece::Bend, theme["road"], kit.Colours(), kRoadHeight));
}

Value LayGround(Bakery& bakery, const Level& level) {
    const LevelKit& kit = bakery.Shared<LevelKit>();
    Value objects = Value::List();
    AddOwnMesh(objects, bakery, level, "Patches", Patches(level.layout.patches));
    const std::vector<Leg>& legs = level.route.Legs();
    for (size_t i = 0; i < legs.size(); ++i) {
        LayStraight(objects, level, legs[i]);
        if (i > 0)
            LayBend(objects, level, legs[i - 1], legs[i]);
    }
    if (level.shore) {
        MeshBuilder sea;
        DrawSea(sea, level, kit.Colours(), kSeaHeight);
        AddOwnMesh(objects, bakery, level, "Sea", sea);
    }
    const Surface& ground = kit.SurfaceNamed(level.theme["ground"]);
    // The horizon has one plain colour: the first of the ground's colours, or its fill if it has
    // none.
    const Rgb colour = ground.colours.empty() ? ground.fill.value_or(0) : ground.colours.front();
    const Rect tiles = LayTiles(objects, level);
    AddOwnMesh(objects, bakery, level, "Horizon", Horizon(tiles, colour));
    return objects;
}

} // namespace bake
