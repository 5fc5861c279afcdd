#pragma once

#include "foundation/Engine.h"

namespace game {
class BootyStruct;
}

/// The running level as far as it is on the screen. The bot learns nothing of the world in any other way.
namespace playtest {

using namespace engine;

/// A piece that is in view and could do with more carriers.
struct Sighting {
    Ref<game::BootyStruct> piece;
    Vec3 position;
    float missingForce = 0;  ///< Beyond the robbers who hold it or are on their way.
    bool started = false;    ///< Some have been sent already.
    bool blocksRoad = false; ///< The car has stopped at it or will, or will crash into it.
    bool promising = false;  ///< It glitters, or hides the fever object.
    bool nearOfficer = false;
};

std::vector<Sighting> LootInView();
/// Where the middle of each piece whose outline shows is on the screen, clear of the HUD, as a newcomer sees the loot:
/// neither what it weighs nor who is on the way to it.
std::vector<Vec2> OutlinedLootInView();
/// Where to tap the fever object, while that can be done.
std::optional<Vec2> FeverObjectInView();
/// Where a point of the world is on the screen, unless it is outside or under a button.
std::optional<Vec2> TouchPointOf(Vec3 world);

} // namespace playtest
