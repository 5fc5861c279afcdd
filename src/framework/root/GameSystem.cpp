/*
 * Keeps a system's flags in step with its enter and leave operations.
 */
#include "framework/root/GameSystem.h"

namespace game {

const std::string& GameSystem::Name() const {
    if (m_name.empty())
        m_name = TypeName(typeid(*this));
    return m_name;
}

void GameSystem::_SysLeave() {
    // Cleared first, so `SysLeave` already finds the system disabled and in state `None`.
    m_sysEnabled = false;
    m_enableInState = EGameStateType::None;
    SysLeave();
}

bool GameSystem::_SysEnter() {
    // Stays set until `_EnterFinish`, whatever `SysEnter` returns.
    m_sysEntering = true;
    return SysEnter();
}

void GameSystem::_EnterFinish() {
    m_sysEntering = false;
    m_readyFinish = false;
    m_sysEnabled = true;
}

} // namespace game
