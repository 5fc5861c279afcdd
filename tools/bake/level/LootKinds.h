#pragma once

#include "bake/level/ModelShapes.h"

namespace bake {

/// One row of STOLEN_GOODS with what follows from its model.
struct LootKind {
    int id = 0;
    std::string name; ///< What level files call it.
    std::string templateName;
    int weight = 0;
    const ModelShape* shape = nullptr;
    Bounds collider;
    std::vector<Vec2> slots; ///< The side slots; the centre slot is at the origin.
    Value afterCarryFx;
};

/// Every kind of loot: `bakery.Shared<LootKinds>()`. Making it adds their templates to the template library.
class LootKinds {
public:
    explicit LootKinds(Bakery& bakery);

    /// Throws a `ContentError` at the name's place when no kind has it.
    const LootKind& Named(const Value& name) const;
    /// The row of BIG_STOLEN_GOODS of that name.
    int BigLootNamed(const Value& name) const;

    /// The weight that a new player's crew is sure to lift.
    int StartingForce() const { return m_startingForce; }

private:
    std::map<std::string, LootKind> m_kinds;
    std::map<std::string, int> m_bigLoot;
    int m_startingForce = 0;
};

/// How level files write a row's description: "Scarecrow's hat" is scarecrowsHat.
std::string LootName(std::string_view description);

/// `count` places at even distances round the edge of a load with that outline.
std::vector<Vec2> CarrierSlots(const Outline& base, int count);

} // namespace bake
