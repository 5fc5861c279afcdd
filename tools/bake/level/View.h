#pragma once

#include "bake/level/Route.h"

namespace bake {

/// The ground that a screen of any shape from 9:21 to 3:4 shows at some time of a run, and `margin` more.
Region GroundInView(const Route& route, float margin);

/// The ground that something of that outline and height covers or hides from the camera.
Outline HiddenBy(const Outline& outline, float height);

/// The HUD over a level is laid out on 1080 by 1920, scaled to fit within the screen. In its units, it covers a band
/// along the top edge, with the top bar and the collection meter, and the crew's panel in the bottom left corner.
inline constexpr Vec2 kHudDesignSize{1080, 1920};
inline constexpr float kHudTopBand = 275;
inline constexpr Vec2 kHudCrewPanel{370, 200};

/// A point of the world, and what is drawn round it on screen, in the HUD's units from where it shows: x to the
/// right, y up.
struct ScreenMark {
    Vec3 point;
    Rect box;
};

/// The first shape of screen, of "3:4", "9:16" and "9:21", on which no moment of a run along `route` shows all the
/// marks at once in what the HUD leaves free. None when every shape does.
std::optional<std::string_view> ScreenThatCuts(const Route& route, const std::vector<ScreenMark>& marks);

} // namespace bake
