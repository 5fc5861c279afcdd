#pragma once

#include "foundation/Engine.h"

#include <cmath>

namespace game {

/// The field of view of a perspective camera on `screen`, for levels laid out to be seen whole across `design`: a
/// screen taller than that keeps its width of view and sees further up and down, degree for pixel.
inline float FieldOfViewOn(Vec2 screen, float fieldOfView, Vec2 design) {
    if (screen.y / screen.x <= design.y / design.x)
        return fieldOfView;
    return fieldOfView * std::nearbyint(design.x / screen.x * screen.y) / design.y;
}

/// Keeps the width of the view that the levels are laid out for, on screens of another shape.
class CameraAdjust final : public Component {
public:
    void CreationStep() override;

    float m_size = 0; ///< The orthographic size as authored.
    float m_w = 1080;
    float m_h = 1920;
    float m_targetSize = 0; ///< The orthographic size for this screen, which the rig eases into.
};

} // namespace game
