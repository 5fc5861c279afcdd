#pragma once

#include "foundation/Engine.h"

namespace game {

/// For trying out the search for loot: its button logs what a sphere touches on its way up.
class StolenTest final : public Component {
public:
    void CreationStep() override;

private:
    void Sweep();

    Ref<Transform> m_center;
    float m_r = 1;

    AUTHORED_FIELDS(StolenTest, Component, m_center, m_r)
};

} // namespace game
