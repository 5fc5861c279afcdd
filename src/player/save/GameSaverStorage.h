#pragma once

#include "player/save/StorageRecords.h"

#include <filesystem>

namespace game {

/// The save file and its backup. Failures are logged, never thrown.
class GameSaverStorage {
public:
    /// The main file's record, else the backup's, else a fresh one.
    static Storage_Player Load();

    /// Replaces the main file and, if that worked, the backup. A file that `Load` found but could not read is first
    /// moved to its name plus "_Unreadable" and a number, since it may be all that is left of someone's progress.
    static void Save(const ObjPlayer* objPlayer);

    static std::filesystem::path GetSaveDataPath();
};

} // namespace game
