#pragma once

#include "foundation/Engine.h"

namespace game {

/// Lets a model swing round after its parent, which turns in one go at each route point.
class SmoothHeading final : public Component {
public:
    void LateStep() override;

private:
    float m_lag = 0.2f; ///< Seconds in which it makes up about two thirds of a turn.
    std::optional<Quat> m_heading;

    AUTHORED_FIELDS(SmoothHeading, Component, m_lag)
};

} // namespace game
