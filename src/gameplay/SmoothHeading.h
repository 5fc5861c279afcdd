#pragma once

#include "foundation/Engine.h"

namespace game {

/// Swings a model round after its parent, which turns in one go.
class LaggingHeading {
public:
    /// Once a frame. `lag` is the seconds in which it makes up about two thirds of a turn.
    void Follow(Transform& model, float lag);

private:
    std::optional<Quat> m_heading;
};

/// Gives its object a lagging heading.
class SmoothHeading final : public Component {
public:
    void LateStep() override { m_heading.Follow(GetTransform(), m_lag); }

private:
    float m_lag = 0.2f;
    LaggingHeading m_heading;

    AUTHORED_FIELDS(SmoothHeading, Component, m_lag)
};

} // namespace game
