/*
 * Passes each section of the save to its part of the player, then runs the entry steps for the
 * kind of login. The time part has to be loaded before the branch, since its LoadData works out
 * m_enterGameType. Level repair comes last, as it works on the levels just loaded.
 */
#include "player/ObjPlayer.h"

#include "foundation/logging/Debugger.h"

namespace game {

void ObjPlayer::LoadData(const Storage_Player& storage) {
    Debugger::LogDebug("ObjPlayer.LoadData()");
    m_time.LoadData(storage.m_time);
    m_bag.LoadData(storage.m_bag);
    m_levelMgr.LoadData(storage.m_levelMgr);
    m_tab.LoadData(storage.m_tab);
    m_playerUseItem.LoadData(storage.m_playerUseItem); // After the bag, into which it may put the default car.
    m_playerUseBoss.LoadData(storage.m_playerUseBoss);
    m_fever.LoadData(storage.m_fever);
    m_guideManager.LoadData(storage.m_guideManager);
    m_debugData.LoadData(storage.m_debugData);

    Debugger::Log("登录时间类型:{0}", m_time.m_enterGameType);
    // A login on the same day, Today, takes neither branch and goes straight to OnEnterGame.
    if (m_time.m_enterGameType == EEnterGameType::Morrow)
        OnMorrowEnterGame();
    else if (m_time.m_enterGameType == EEnterGameType::FirstTime)
        OnFirstEnterGame();
    OnEnterGame();
}

void ObjPlayer::OnFirstEnterGame() {
    Debugger::LogDebug("ObjPlayer.OnFirstEnterGame()");
    m_debugData.OnFirstEnterGame();
}

void ObjPlayer::OnMorrowEnterGame() {
    Debugger::Log("ObjPlayer.OnMorrowEnterGame()");
}

void ObjPlayer::OnEnterGame() {
    Debugger::LogDebug("ObjPlayer.OnEnterGame()");
    m_levelMgr.OnEnterGame();
}

} // namespace game
