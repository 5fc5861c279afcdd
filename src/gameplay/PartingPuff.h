#pragma once

#include "foundation/Engine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Covers the moment in which a figure is taken out of the level.
class PartingPuff final : public Component {
public:
    /// Destroys `figure`, and leaves a puff where it stood if it has this component.
    static void Dismiss(GameObject& figure);

private:
    Ref<ParticleSystem> m_effect; ///< A template.

    AUTHORED_FIELDS(PartingPuff, Component, m_effect)
};

} // namespace game
