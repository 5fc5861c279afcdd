#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <array>

namespace game {

/// The HUD over a level is laid out on 1080 by 1920, scaled to fit within the screen. In its units, it covers a band
/// along the top edge, with the top bar and the collection meter, and the crew's panel in the bottom left corner.
/// What follows the world keeps clear of both.
inline constexpr Vec2 kHudDesignSize{1080, 1920};
inline constexpr float kHudTopBand = 275;
inline constexpr Vec2 kHudCrewPanel{370, 200};

/// Those two on a screen of that size, in pixels from its bottom left corner.
inline std::array<Rect, 2> HudCover(Vec2 screen) {
    const float scale = std::min(screen.x / kHudDesignSize.x, screen.y / kHudDesignSize.y);
    return {Rect{{0, screen.y - kHudTopBand * scale}, screen}, Rect{{0, 0}, kHudCrewPanel * scale}};
}

} // namespace game
