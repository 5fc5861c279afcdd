#pragma once

#include "gameplay/robber/PeopleAnimationTools.h"

namespace game {

struct EnterStateConfig {
    bool m_enableAnimator = false;
    EPeopleAnimType m_animName = EPeopleAnimType::Move;
    bool m_useRunFx = false;
};
BOOST_DESCRIBE_STRUCT(EnterStateConfig, (), (m_enableAnimator, m_animName, m_useRunFx))

struct ExitStateConfig {
    bool m_enableAnimator = false;
    bool m_useRunFx = false;
};
BOOST_DESCRIBE_STRUCT(ExitStateConfig, (), (m_enableAnimator, m_useRunFx))

/// How a robber looks on entering and on leaving one of its states.
struct PeopleStateConfig {
    EnterStateConfig m_enterStateConfig;
    ExitStateConfig m_exitStateConfig;
};
BOOST_DESCRIBE_STRUCT(PeopleStateConfig, (), (m_enterStateConfig, m_exitStateConfig))

} // namespace game
