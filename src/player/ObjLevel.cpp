/*
 * Decides when a level opens by comparing the collected share with the threshold in the previous
 * level's row. Neighbours are not stored but looked up in the list of GameSaver's player, so
 * CheckCanUnlockSelf needs that list loaded. GoalPieces turns the same threshold into a piece
 * count, using ShareOf so that both agree in float rounding.
 */
#include "player/ObjLevel.h"

#include "data/Lookups.h"
#include "player/GameSaver.h"
#include "player/save/StorageRecords.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace game {

namespace {

ObjLevelManager& PlayerLevels() {
    return GameSaver::Instance().Recoder.m_levelMgr;
}

template <class Compare>
const ROBBER_DATA* FirstRobberByStrength(Compare compare) {
    const RowMap<ROBBER_DATA>& robbers = DICT_ROBBER::Para();
    // With std::greater the "smallest" row is the strongest. min_element needs a strictly better
    // row to move on, so strengths 3, 5, 5 give the first 5.
    const auto first = std::ranges::min_element(robbers, compare, &ROBBER_DATA::STRENGTH);
    return first != robbers.end() ? &*first : nullptr;
}

} // namespace

ObjLevelGold::ObjLevelGold(const Storage_Level_Gold& storage)
    : m_accumulativeGold(storage.m_accumulativeGold), m_collectionBootys(storage.m_collectionBootys),
      m_collectionBigBootys(storage.m_collectionBigBootys) {}

void ObjLevelGold::AddGold(double gold) {
    m_accumulativeGold = std::max(0.0, m_accumulativeGold + gold);
}

ObjLevelBadFame::ObjLevelBadFame(const Storage_Level_BadFame& storage) : m_badFameValue(storage.m_badFameValue) {}

ObjLevel::ObjLevel(const Storage_Level& storage)
    : m_chapterId(storage.m_chapterId), m_DATA(DICT_LEVEL::Para().Find(m_chapterId)), m_gold(storage.m_gold),
      m_isUnlock(storage.m_isUnlock || m_chapterId == kFirstLevelId), m_isNew(storage.m_isNew),
      m_collectionBootys(storage.m_collectionBootys), m_collectionPrecent(storage.m_collectionPrecent) {}

ObjLevel::ObjLevel(const LEVEL_DATA& data)
    : m_chapterId(data.ID), m_DATA(&data), m_isUnlock(data.ID == kFirstLevelId) {}

bool ObjLevel::CheckCanUnlockSelf() {
    if (m_isUnlock)
        return false;
    const ObjLevel* previous = GetPreLevelData();
    // GetPreLevelData gives only levels that have a row, which HasMetThreshold dereferences
    // without a check.
    if (!previous || previous->HasMetThreshold())
        m_isUnlock = m_isNew = true;
    return m_isUnlock;
}

float ObjLevel::ShareOf(int pieces, int lootPieces) {
    return lootPieces > 0 ? static_cast<float>(pieces) / static_cast<float>(lootPieces) : 0;
}

bool ObjLevel::HasMetThreshold() const {
    return m_collectionPrecent >= m_DATA->UNLOCK_NEXT_LEVEL_PERCENT;
}

int ObjLevel::GoalPieces(int lootPieces) const {
    const float threshold = m_DATA->UNLOCK_NEXT_LEVEL_PERCENT;
    // The product rounded up, then put right where the share in floats falls the other side of the threshold.
    int goal = std::clamp(static_cast<int>(std::ceil(static_cast<double>(threshold) * lootPieces)), 0, lootPieces);
    // With a threshold of 0.8 and 5 pieces, 0.8f is slightly above 0.8, so the product rounds up
    // to 5; 4/5 as a float equals 0.8f, and this loop steps back to 4.
    while (goal > 0 && ShareOf(goal - 1, lootPieces) >= threshold)
        --goal;
    // Past the last piece the loop stops at lootPieces + 1: a threshold of 1.2 with 5 pieces gives
    // 6.
    while (goal <= lootPieces && ShareOf(goal, lootPieces) < threshold)
        ++goal;
    return goal;
}

ObjLevel* ObjLevel::GetPreLevelData() const {
    for (ObjLevel& level : PlayerLevels().m_levels) {
        if (level.m_DATA && level.m_DATA->NEXT_LEVEL == m_chapterId)
            return &level;
    }
    return nullptr;
}

bool ObjLevel::HasNextLevel() const {
    // Asks the table, whereas GetNextLevel asks the player's list, which may lack a row until
    // AddNewLevel has run.
    return m_DATA && DICT_LEVEL::Para().Find(m_DATA->NEXT_LEVEL);
}

ObjLevel* ObjLevel::GetNextLevel() const {
    return m_DATA ? PlayerLevels().GetLevelData(m_DATA->NEXT_LEVEL) : nullptr;
}

std::vector<UnlockRobberData> ObjLevel::GetUnlockRobborData() const {
    std::vector<UnlockRobberData> kinds;
    // By reference, since UnlockRobberData keeps the row's address; a copy would leave it
    // dangling.
    for (const ROBBER_DATA& robber : DICT_ROBBER::Para())
        kinds.emplace_back(robber);
    return kinds;
}

const ROBBER_DATA* ObjLevel::GetMinStrengthData() const {
    return FirstRobberByStrength(std::less{});
}

const ROBBER_DATA* ObjLevel::GetMaxStrengthData() const {
    return FirstRobberByStrength(std::greater{});
}

} // namespace game
