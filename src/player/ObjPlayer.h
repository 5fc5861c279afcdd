#pragma once

#include "player/Equipment.h"
#include "player/Features.h"
#include "player/ObjBag.h"
#include "player/ObjLevelManager.h"
#include "player/ObjTab.h"
#include "player/ObjTime.h"

#include <string>

namespace game {

/// The player's whole progress. The live one is `GameSaver::Instance().Recoder`.
class ObjPlayer {
public:
    /// Fills the model from a save, and repairs what no longer matches the tables.
    void LoadData(const Storage_Player& storage);

    void OnFirstEnterGame();
    void OnMorrowEnterGame();
    void OnEnterGame();

    std::string PlayerName;
    int m_modelID = 0;
    ObjTime m_time;
    ObjBag m_bag;
    ObjLevelManager m_levelMgr;
    ObjTab m_tab;
    ObjPlayerUseItem m_playerUseItem;
    ObjPlayerUseBoss m_playerUseBoss;
    ObjFever m_fever;
    ObjGuideManager m_guideManager;
    ObjDebugData m_debugData;
};

} // namespace game
