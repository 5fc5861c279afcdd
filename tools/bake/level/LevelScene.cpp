/*
 * Turns a laid-out level into values for its scene file. `LevelControllers` puts the route, loot,
 * road blocks, officers, pedestrians and escape points under named holders, and passes these as
 * overrides to the template of shared controllers. Each piece of loot goes one of three ways:
 * loose, as part of a big loot, or into a pedestrian's hands. Objects refer to each other by name,
 * so the names given here must agree. `LevelScenery` makes the props separately.
 */
#include "bake/level/LevelScene.h"

#include "bake/level/LootTemplate.h"
#include "bake/level/SceneValues.h"

namespace bake {
namespace {

/// Anything lower throws no shadow worth its cost.
constexpr float kShadowHeight = 0.55f;
constexpr float kBlobHeight = 3;

// The form in which an override adds children to a holder in a template.
Value Holding(Value children) {
    return Value::Map({{"children", std::move(children)}});
}

Value RouteObjects(const Route& route) {
    Value objects = Value::List();
    for (const RoutePoint& point : route.Points()) {
        // The size is read before the new object is added, so names count from 1: Point1, Point2
        // and so on, in the route's order.
        objects.Append(Marker(fmt::format("Point{}", objects.Size() + 1), Lifted(point.position)))
            .Set("RoadPoint",
                 Value::Map({{"roadType", EnumName(point.roadType)}, {"feverType", EnumName(point.feverType)}}));
    }
    return objects;
}

Value PieceObject(const Layout& layout, const Piece& piece) {
    Value booty = Value::Map({{"bootyIndexId", piece.id}});
    Value& prerequisites = booty.Set("preBootys", Value::List());
    // The level file gives needs as ids, but the scene wants names. The names come out in the
    // layout's order, not in that of `needs`.
    for (const Piece& other : layout.pieces) {
        if (std::ranges::count(piece.needs, other.id) > 0)
            prerequisites.Append(other.Name());
    }
    // The place goes with the object, so that a later error can still point to the line in the
    // level file.
    return Value::Map(
               {{"template", piece.kind->templateName}, {"name", piece.Name()}, {"BootyStruct", std::move(booty)}})
        .SetPlace(piece.place);
}

Value LooseLoot(const Layout& layout) {
    Value objects = Value::List();
    for (const Piece& piece : layout.pieces) {
        // Parts of a big loot and carried pieces are left out because `BigLootObjects` and
        // `Pedestrians` place them. Without this test they would be in the level twice.
        if (!piece.bigLoot && !piece.carrier)
            objects.Append(Posed(PieceObject(layout, piece), piece.Name(), piece.frame));
    }
    return objects;
}

Value BigLootObjects(const Layout& layout) {
    Value objects = Value::List();
    for (const BigLoot& whole : layout.bigLoot) {
        Value parts = Value::List();
        float height = 0;
        for (const Piece& piece : layout.pieces) {
            // One object is added for each big loot, so the size of the list is the index of the
            // one being built. Skipping a big loot in the outer loop would give its parts to the
            // next.
            if (piece.bigLoot != objects.Size())
                continue;
            // The parts become children of the whole, so they are posed in its frame.
            parts.Append(Posed(PieceObject(layout, piece), piece.Name(), piece.frame, whole.frame));
            // The highest top of all parts, which sets how high the big loot's head marker goes:
            // tops at 0.8 and 1.3 give 1.3.
            height = std::max(height, piece.frame.height + piece.kind->shape->bounds.max.y);
        }
        objects.Append(Posed(BigLootObject(whole.row, std::move(parts), height),
                             fmt::format("BigLoot{}", objects.Size() + 1), whole.frame));
    }
    return objects;
}

// `kind` chooses the template, the object's name and the component of the path points: "Officer"
// with index 0 is Officer1, made from level/Officer. The points hang below the walker, so they are
// converted to the frame of his start.
Value WalkerObject(const Walker& walker, const std::string& kind, size_t index) {
    Value points = Value::List();
    for (Vec2 point : walker.path)
        points.Append(Marker("Point", Within(walker.start, point),
                             kind == "Officer" ? "PoliceMovePoint" : "PedestrianMovePoint"));
    Value object =
        Value::Map({{"template", "level/" + kind}, {"overrides", Value::Map({{"Path", Holding(std::move(points))}})}});
    return Posed(std::move(object), fmt::format("{}{}", kind, index + 1), walker.start).SetPlace(walker.place);
}

Value Officers(const Layout& layout) {
    Value objects = Value::List();
    for (const Walker& officer : layout.officers)
        objects.Append(WalkerObject(officer, "Officer", objects.Size()));
    return objects;
}

Value Pedestrians(const Layout& layout) {
    Value objects = Value::List();
    // Pedestrians are reached through the loot they carry. `carrier` is an index into the layout's
    // pedestrians and also gives the name, so carrier 2 is Pedestrian3 wherever his piece comes in
    // the list.
    for (const Piece& piece : layout.pieces) {
        if (!piece.carrier)
            continue;
        const Walker& pedestrian = layout.pedestrians[*piece.carrier];
        Value& object = objects.Append(WalkerObject(pedestrian, "Pedestrian", *piece.carrier));
        // `carryBox` is the same name that `PieceObject` gives the box put into his hands below.
        object.Set("PedestrianObj", Value::Map({{"moveType", pedestrian.moveType}, {"carryBox", piece.Name()}}));
        if (!pedestrian.look.IsNull())
            object.Set("with", Value::Map({{"who", pedestrian.look}}));

        // With a rigid body it would fall out of his hands.
        Value box = PieceObject(layout, piece);
        box.Set("overrides", Value::Map({{"Model", Value::Map({{"Rigidbody", "remove"}})}}));
        // `WalkerObject` has already set "overrides" with the path, so the lookup finds it, and
        // the hands are added beside the path.
        object.Find("overrides")->Set("Hands", Holding(Value::List({std::move(box)})));
    }
    return objects;
}

Value Spots(const std::vector<Spot>& spots) {
    Value objects = Value::List();
    for (const Spot& spot : spots)
        objects.Append(Posed(Value::Map(), fmt::format("Place{}", objects.Size() + 1), spot.frame));
    return objects;
}

/// The holder counts as an escape point itself, so it stands on the first.
Value EscapePoints(const std::vector<Spot>& spots) {
    Value others = Value::List();
    // Three spots give the holder on the first, with Place2 and Place3 below it in its frame.
    // There must be at least one spot, which `LevelControllers` tests before it calls.
    for (const Spot& spot : std::span(spots).subspan(1))
        others.Append(Posed(Value::Map(), fmt::format("Place{}", others.Size() + 2), spot.frame, spots.front().frame));
    return Posed(Holding(std::move(others)), "EscapePoints", spots.front().frame);
}

} // namespace

Value LevelControllers(const Level& level) {
    Value contents = Value::Map();
    contents.Set("Route", Holding(RouteObjects(level.route)));
    contents.Set("Loot", Holding(LooseLoot(level.layout)));
    contents.Set("BigLoot", Holding(BigLootObjects(level.layout)));
    contents.Set("RoadBlockPlaces", Holding(Spots(level.roadBlocks)));
    contents.Set("Police", Holding(Officers(level.layout)));
    contents.Set("Pedestrians", Holding(Pedestrians(level.layout)));
    if (!level.escapes.empty())
        contents.Set("EscapePoints", EscapePoints(level.escapes));
    Value controllers = Value::Map({{"template", "level/Controllers"}, {"overrides", std::move(contents)}});
    // Sets the reference to null explicitly, so that it does not keep what the template gives it.
    // The next test does the same for levels without escape points, whose holder is not overridden
    // either.
    if (level.roadBlocks.empty())
        controllers.Set("RoadBlockController", Value::Map({{"roadBlockParent", Value()}}));
    if (level.escapes.empty())
        controllers.Set("PedestrianController", Value::Map({{"pedestrianEscapeParent", Value()}}));
    return controllers.SetPlace(level.place);
}

Value LevelScenery(const Level& level) {
    Value objects = Value::List();
    for (const Prop& prop : level.layout.props) {
        const ModelShape& shape = *prop.shape;
        // A shape 0.5 high gets the ground material, and one of 0.55 or more the default.
        const Value mesh =
            MeshObject(shape.mesh, shape.bounds.max.y < kShadowHeight ? "materials/Ground" : "materials/Default");
        // Takes what follows the last slash as the name. Without a slash `rfind` gives `npos`, and
        // adding one wraps to 0, which keeps the whole name.
        Value& object = objects.Append(Posed(mesh, shape.mesh.substr(shape.mesh.rfind('/') + 1), prop.frame));
        if (prop.scale != 1)
            object.Set("scale", double(prop.scale));
        // The radius is a little over half the shape's size: 4 by 4 gives 2.2 by 2.2. It is taken
        // from the unscaled shape.
        if (shape.bounds.max.y > kBlobHeight)
            object.Set("BlobShadow", Value::Map({{"radius", ToValue(Flat(shape.bounds.Size()) * 0.55f)}}));
    }
    return objects;
}

} // namespace bake
