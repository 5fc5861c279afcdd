#pragma once

#include "player/ObjLevel.h"

#include <list>

namespace game {

struct Storage_LevelManager;

struct UnlockLevelResult {
    ObjLevel* m_newLevel = nullptr; ///< Null unless the next level is open.
};

/// The player's levels, and which of them is played next.
class ObjLevelManager {
public:
    /// A level listed twice keeps its first entry.
    void LoadData(const Storage_LevelManager& storage);

    /// Brings the loaded levels in line with the table, then checks for an unlock.
    void OnEnterGame();
    void AddNewLevel();
    void RemoveNoExistLevel();

    /// Tries to unlock the level after the last selected one, and gives it if it is open, whether now or since earlier.
    UnlockLevelResult CheckCanUnlock();

    /// Null for an id that is no level.
    ObjLevel* GetLevelData(int levelId);

    bool HasNewLevel() const;
    void SetNotNew();

    /// The level to start next: 0 means the first, and any other id that is no level means the home screen.
    int m_lastSelectLevel = 0;

    /// The saved levels, then those new in the table. A level keeps its address for the whole run.
    std::list<ObjLevel> m_levels;
};

} // namespace game
