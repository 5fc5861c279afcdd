/*
 * Turns a carry position into one of four transforms that are set as authored fields, so callers
 * need not know the fields.
 */
#pragma once

#include "foundation/Engine.h"
#include "gameplay/robber/PeopleAnimationTools.h"

namespace game {

/// The carry points of a robber or a boss.
class PeopleNode final : public Component {
public:
    Ref<Transform> At(EPeopleCarryPost post) const {
        switch (post) {
        case EPeopleCarryPost::Back: return m_back;
        case EPeopleCarryPost::Forward: return m_forward;
        case EPeopleCarryPost::Right: return m_right;
        // None has no point of its own and shares the top one.
        default: return m_top;
        }
    }

    Ref<Transform> m_back;
    Ref<Transform> m_forward;
    Ref<Transform> m_right;
    Ref<Transform> m_top;

    AUTHORED_FIELDS(PeopleNode, Component, m_back, m_forward, m_right, m_top)
};

} // namespace game
