#pragma once

#include "engine/scene/GameObject.h"

/// The user interface as a player sees it.
namespace playtest {

using namespace engine;

/// The texts of the labels on screen, in drawing order.
std::vector<std::string> VisibleTexts();
/// The names of the UI objects that take a press and that a finger can reach.
std::vector<std::string> ReachableButtons();
/// Where to tap each of those.
std::vector<Vec2> PointsOfButtons();
/// Whether a picture of the HUD or of a screen over the level, drawn at least half opaque, covers that point.
bool IsUnderHud(Vec2 point);
/// Where to tap the first reachable UI object of that name, or with a path that ends so ("Car2/buyButton").
std::optional<Vec2> PointToTap(std::string_view name);

} // namespace playtest
