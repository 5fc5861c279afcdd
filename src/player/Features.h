#pragma once

#include "player/save/StorageRecords.h"

// The parts of the player that are nothing but their saved fields, with a few rules on top.
namespace game {

class ObjFever : public Storage_Fever {
public:
    void LoadData(const Storage_Fever& storage) { Storage_Fever::operator=(storage); }

    /// Unlocks fever mode and makes its tutorial due, unless it is unlocked already.
    void OpenFeverFun();
    void CompleteFeverGuide() { m_feverGuide = true; }
};

class ObjGuideManager : public Storage_GuideManager {
public:
    void LoadData(const Storage_GuideManager& storage) { Storage_GuideManager::operator=(storage); }

    bool NeedToGuide() const { return !m_alreadyGuide || m_unlockPolice; }
    void FinishGuide() { m_alreadyGuide = true; }
};

/// What the developer panel edits. The boss's cool-down and the length of fever are read from here in every game.
class ObjDebugData : public Storage_DebugData {
public:
    void LoadData(const Storage_DebugData& storage) { Storage_DebugData::operator=(storage); }

    /// Takes a new player's values from the tables.
    void OnFirstEnterGame();

    bool OpenDebug() const { return m_openDebugFunc; }
    bool OpenBoss() const { return m_openDebugFunc && m_openBoss; }
    bool FeverItemIsFirst() const { return m_openDebugFunc && m_openFever && m_feverFirstItem; }
    bool OpenTransportSpeed() const { return m_openDebugFunc && m_openDebugTransportSpeed; }
    bool OpenCarSpeed() const { return m_openDebugFunc && m_openDebugCarSpeed; }
};

} // namespace game
