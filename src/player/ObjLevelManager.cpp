/*
 * Rebuilds the level list from the save, matches it to the table and opens levels one step at a
 * time. LoadData must come before OnEnterGame, because it clears the list. Levels find their
 * neighbours in the list of GameSaver's player.
 */
#include "player/ObjLevelManager.h"

#include "data/Lookups.h"
#include "foundation/logging/Debugger.h"
#include "player/save/StorageRecords.h"

#include <algorithm>
#include <set>

namespace game {

void ObjLevelManager::LoadData(const Storage_LevelManager& storage) {
    m_lastSelectLevel = storage.m_lastSelectLevel;
    m_levels.clear();
    std::set<int> seen;
    for (const Storage_Level& level : storage.m_levels) {
        if (seen.insert(level.m_chapterId).second)
            m_levels.emplace_back(level);
    }
}

void ObjLevelManager::OnEnterGame() {
    // Added first, because the check below finds the next level in the list: a row new to the
    // table could not open otherwise.
    AddNewLevel();
    RemoveNoExistLevel();
    CheckCanUnlock();
}

void ObjLevelManager::AddNewLevel() {
    for (const LEVEL_DATA& row : DICT_LEVEL::Para()) {
        if (!GetLevelData(row.ID))
            m_levels.emplace_back(row);
    }
}

void ObjLevelManager::RemoveNoExistLevel() {
    m_levels.remove_if([](const ObjLevel& level) {
        if (!level.m_DATA)
            Debugger::Log("移除不在表里的关卡,ID:{0}", level.m_chapterId);
        return !level.m_DATA;
    });
}

UnlockLevelResult ObjLevelManager::CheckCanUnlock() {
    const ObjLevel* last = GetLevelData(m_lastSelectLevel);
    ObjLevel* next = last ? last->GetNextLevel() : nullptr;
    // CheckCanUnlockSelf is false for a level opened earlier, hence the second test.
    if (next && (next->CheckCanUnlockSelf() || next->m_isUnlock))
        return {next};
    return {};
}

ObjLevel* ObjLevelManager::GetLevelData(int levelId) {
    const auto level = std::ranges::find(m_levels, levelId, &ObjLevel::m_chapterId);
    return level != m_levels.end() ? &*level : nullptr;
}

bool ObjLevelManager::HasNewLevel() const {
    return std::ranges::any_of(m_levels, &ObjLevel::m_isNew);
}

void ObjLevelManager::SetNotNew() {
    std::ranges::for_each(m_levels, &ObjLevel::SetNoNew);
}

} // namespace game
