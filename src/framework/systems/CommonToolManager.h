#pragma once

#include "framework/root/GameSystem.h"
#include "framework/time/CommonTimeMgr.h"

namespace game {

class PopoutMgr;

/// Starts the game's clock and the popup manager, once, on entering `Root`. The first scene holds all three.
class CommonToolManager : public OneFrameReadySystem {
public:
    bool SysEnter() override;
    void Init();

    Ref<CommonTimeMgr> m_timeMgr;
    Ref<PopoutMgr> m_popoutMgr;

    AUTHORED_FIELDS(CommonToolManager, Component, m_timeMgr, m_popoutMgr)
};

} // namespace game
