/*
 * Builds the objects for loot: `LootTemplate` for a single kind and `BigLootObject` for a whole
 * made of parts. Both have the same form, an outer object with the booty component and the
 * navigation agent, and one child that holds the visible node. Components find their markers by
 * name, so the names of markers and references must match.
 */
#include "bake/level/LootTemplate.h"

#include "bake/level/SceneValues.h"

namespace bake {
namespace {

constexpr float kBlobMargin = 0.35f;

/// It keeps its heading: a snap to another would fling its carriers round.
Value Agent() {
    return Value::Map({{"updateRotation", false}});
}

// Keeps the order of the objects, and each must already have its name.
Value NamesOf(const Value& objects) {
    Value names = Value::List();
    for (const Value& object : objects.Items())
        names.Append(object["name"]);
    return names;
}

Value Model(const LootKind& kind) {
    Value children = Value::List();
    for (Vec2 slot : kind.slots)
        children.Append(Marker(fmt::format("Slot{}", children.Size() + 1), Lifted(slot), "BootyHandlingLocation"));
    // Taken before the other children are added, so that it lists only the side slots. The centre
    // has a field of its own.
    const Value slots = NamesOf(children);
    children.Append(Marker("Center", {}, "BootyHandlingLocation"));
    // Measured from the model's top, not from the collider, which may be higher on a flat piece.
    children.Append(Marker("Head", kUp * (kind.shape->bounds.max.y + kHeadRoom)));
    children.Append(Value::Map({{"template", "fx/HighPrice"},
                                {"position", Rounded(kind.shape->bounds.Center())},
                                {"active", false},
                                {"BootyHighQualityFx", Value::Map()}}));

    // The shadow follows the collider, with a margin: 1 by 2 on the ground gives 0.95 by 1.55.
    return Value::Map({
        {"name", "Model"},
        {"layer", "Booty"},
        {"BootyObj", Value::Map({{"bootyNode", "."}})},
        {"BootyPrefabNode",
         Value::Map({{"headTf", "Head"}, {"centerLocation", "Center"}, {"handlingLocations", slots}})},
        {"MeshRenderer", Value::Map({{"mesh", kind.shape->mesh}, {"material", "materials/Loot"}})},
        {"BlobShadow", Value::Map({{"radius", ToValue(Flat(kind.collider.Size()) * 0.6f + kBlobMargin)}})},
        {"BoxCollider",
         Value::Map({{"center", ToValue(kind.collider.Center())}, {"size", ToValue(kind.collider.Size())}})},
        {"Rigidbody", Value::Map({{"mass", 10}, {"startAsleep", true}})},
        {"children", std::move(children)},
    });
}

} // namespace

Value LootTemplate(const LootKind& kind) {
    Value booty = Value::Map({{"bootyId", kind.id}, {"agent", "."}});
    // Left out when the kind has none, so the component gets no null.
    if (!kind.afterCarryFx.IsNull())
        booty.Set("afterCarryFx", kind.afterCarryFx);
    return Value::Map(
        {{"BootyStruct", std::move(booty)}, {"NavMeshAgent", Agent()}, {"children", Value::List({Model(kind)})}});
}

Value BigLootObject(int row, Value parts, float height) {
    // The names must be read here, while `parts` holds nothing but the pieces. After the two
    // markers are added they would be listed as pieces too.
    const Value booty =
        Value::Map({{"bigBootyId", row}, {"agent", "."}, {"bootyObj", "Whole"}, {"bootyStructs", NamesOf(parts)}});
    // At the whole's origin, the same spot that `CheckOtherPlaces` tests for reach.
    parts.Append(Marker("BossSpot", {}, "BigBootyHandlingLocation"));
    parts.Append(Marker("Head", kUp * (height + kHeadRoom)));
    Value whole = Value::Map({{"name", "Whole"},
                              {"BigBootyObj", Value::Map({{"node", "."}})},
                              {"BigBootyNode", Value::Map({{"headTf", "Head"}, {"bossCarryNode", "BossSpot"}})},
                              {"children", std::move(parts)}});
    return Value::Map({{"BigBooty", booty}, {"NavMeshAgent", Agent()}, {"children", Value::List({std::move(whole)})}});
}

} // namespace bake
