#pragma once

#include "foundation/Engine.h"

namespace game {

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
