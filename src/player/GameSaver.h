#pragma once

#include "foundation/Singleton.h"
#include "player/ObjPlayer.h"

namespace game {

/// Owns the live progress. Changes stay in memory until the next `Save`: at the end of a level, on pause and on quit.
class GameSaver : public Singleton<GameSaver> {
public:
    /// Fills `Recoder` from the save. Only the first call of a run acts.
    void Load();

    /// Acts only after a load that completed, so that an empty or half-filled model never replaces a save.
    void Save();

    ObjPlayer Recoder;

private:
    bool m_alreadyLoad = false;
    bool m_loadCompleted = false;
};

} // namespace game
