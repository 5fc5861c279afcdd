#pragma once

#include "bake/level/Route.h"
#include "ui/hud/HudCover.h"

namespace bake {

/// The ground that a screen of any shape from 9:21 to 3:4 shows at some time of a run, and `margin` more.
Region GroundInView(const Route& route, float margin);

/// The ground that something of that outline and height covers or hides from the camera.
Outline HiddenBy(const Outline& outline, float height);

using game::kHudCrewPanel;
using game::kHudDesignSize;
using game::kHudTopBand;

/// A point of the world, and what is drawn round it on screen, in the HUD's units from where it shows: x to the
/// right, y up.
struct ScreenMark {
    Vec3 point;
    Rect box;
};

/// Round a piece on screen: the force bubble over its head, as templates/hud/LootBubble draws it, and the hint's ring
/// and hand, which taps at its foot from above, as templates/hud/Finger draws them.
inline constexpr Rect kBubble{{-85, 0}, {85, 118}};
inline constexpr Rect kHand{{-85, -85}, {134, 250}};

/// Whether some moment of a run along `route` shows all the marks at once in what the HUD leaves free, on a screen of
/// that size in pixels.
bool IsEverShownWhole(const Route& route, const std::vector<ScreenMark>& marks, Vec2 screen);

/// The first shape of screen, of "3:4" and "9:16", on which no moment of a run along `route` shows all the marks at
/// once in what the HUD leaves free. None when both do, and so does any taller screen.
std::optional<std::string_view> ScreenThatCuts(const Route& route, const std::vector<ScreenMark>& marks);

} // namespace bake
