#pragma once

#include "bake/level/LootKinds.h"

namespace bake {

/// How far above the top of loot its head is, where its bubble shows.
inline constexpr float kHeadRoom = 0.4f;

/// One piece of that kind: a root that walks, and a child Model that is lifted and thrown.
Value LootTemplate(const LootKind& kind);

/// A big loot round its `parts`, whose top is `height` up. The parts must have names of their own.
Value BigLootObject(int row, Value parts, float height);

} // namespace bake
