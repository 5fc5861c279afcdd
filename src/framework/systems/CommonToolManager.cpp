/*
 * Starts the clock, then the popup manager if there is one.
 */
#include "framework/systems/CommonToolManager.h"

#include "ui/popups/PopoutMgr.h"

namespace game {

bool CommonToolManager::SysEnter() {
    Init();
    return false;
}

void CommonToolManager::Init() {
    // An assigned clock is kept; the shared instance only fills a gap.
    if (!m_timeMgr)
        m_timeMgr = CommonTimeMgr::Instance();
    m_timeMgr->Init(m_timeMgr->GetTimeStamp());
    if (m_popoutMgr)
        m_popoutMgr->InitSelf();
}

} // namespace game
