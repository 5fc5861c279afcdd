#pragma once

#include "gameplay/loot/CarryForce.h"

namespace game {

class BigBooty;
class BootyStruct;

/// At most one of the two is set.
struct FindBootyResult {
    bool m_res = false;
    Ref<BootyStruct> m_bootyStruct;
    Ref<BigBooty> m_bigBooty;
};

/// Finds the nearest piece or big loot that a carrier may claim, among those that reach into a column of `radius`
/// over `position`. When a piece and a big loot are exactly as near, neither is chosen.
namespace PeopleTools {

FindBootyResult PeopleFindBooty(const CarryForce& carryForce, Vec3 position, float radius);
FindBootyResult BossFindBooty(const CarryForce& carryForce, Vec3 position, float radius);

} // namespace PeopleTools

} // namespace game
