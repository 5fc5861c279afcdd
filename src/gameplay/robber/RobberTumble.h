#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace game {

/// Sends a ragdoll head over heels along its way as soon as its main body, on this object, is launched.
class RobberTumble final : public Component {
public:
    void FixedStep() override;

private:
    /// The range of the main body's spin, in degrees a second. The limbs take up some of it.
    Vec2 m_spin{0};

    AUTHORED_FIELDS(RobberTumble, Component, m_spin)
};

} // namespace game
