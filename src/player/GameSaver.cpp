#include "player/GameSaver.h"

#include "foundation/logging/Debugger.h"
#include "player/save/GameSaverStorage.h"

#include <utility>

namespace game {

void GameSaver::Load() {
    if (std::exchange(m_alreadyLoad, true))
        return;
    Debugger::LogDebug("加载游戏数据记录");
    Recoder.LoadData(GameSaverStorage::Load());
    // With a level table that failed to load, every saved level has just been dropped.
    m_loadCompleted = !Recoder.m_levelMgr.m_levels.empty();
}

void GameSaver::Save() {
    if (!m_loadCompleted)
        return;
    Debugger::LogDebug("保存游戏数据记录");
    Recoder.m_time.BeforeSaveDataToStorage();
    GameSaverStorage::Save(&Recoder);
}

} // namespace game
