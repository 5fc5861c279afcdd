#pragma once

#include "engine/render/Bitmap.h"

#include <functional>

namespace engine {

class Camera;
class DrawList;

struct Quality {
    int shadowMapSize = 2048; ///< 0 leaves only the blobs.
    bool softShadows = true;
    int samples = 4;                 ///< With 1, the edges of the outdoor scene are smoothed by a filter instead.
    int mostScenePixels = INT32_MAX; ///< A filtered scene with more is drawn smaller and stretched.

    /// What a driver without a graphics processor can keep up with.
    static Quality Cheap();
};

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;

    void Count(size_t callTriangles) {
        ++drawCalls;
        triangles += static_cast<int>(callTriangles);
    }
};

struct Screenshot {
    Bitmap picture;
    DrawStats stats;
};

/// Draws the loaded scenes. The driver is not loaded before the first of these that draws: it then uses the
/// window's context or, when there is no window, opens its own, and throws when it cannot.
namespace Graphics {

/// Called only when a frame is really drawn: for each camera, and with null for what lies over them all.
using CanvasPainter = std::function<void(const Camera*, DrawList&)>;
void SetCanvasPainter(CanvasPainter painter);

/// What the screen shows.
Screenshot Capture(const Quality& quality = {});
/// What one camera sees, at its own size.
Screenshot Capture(const Camera& camera);

/// For the window, while its context is current.
void Attach();
/// With the cheap settings on a software driver, else with the full ones.
void DrawToWindow();
void Detach();

} // namespace Graphics

} // namespace engine
