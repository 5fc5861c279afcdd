/*
 * Copies the live player model into the plain records that are saved. Building a Storage_Player
 * starts the whole chain: its members construct their own records from the matching model parts,
 * down to single levels and items. Data flows only from model to record here.
 */
#include "player/save/StorageRecords.h"

#include "player/ObjPlayer.h"

namespace game {

Storage_Time::Storage_Time(const ObjTime& time)
    : m_enterTimeStamp(time.m_enterTimeStamp), m_exitTimeStamp(time.m_exitTimeStamp) {}

Storage_Bag::Storage_Bag(const ObjBag& bag) {
    // Items keep their order, and nothing is merged: two entries with the same id stay two
    // entries.
    for (const ObjItem& item : bag.m_items)
        m_items.push_back({item.ItemID, item.Count});
}

Storage_Level_Gold::Storage_Level_Gold(const ObjLevelGold& gold)
    : m_accumulativeGold(gold.m_accumulativeGold), m_collectionBootys(gold.m_collectionBootys),
      m_collectionBigBootys(gold.m_collectionBigBootys) {}

Storage_Level_BadFame::Storage_Level_BadFame(const ObjLevelBadFame& badFame) : m_badFameValue(badFame.m_badFameValue) {}

Storage_Level::Storage_Level(const ObjLevel& level)
    : m_chapterId(level.m_chapterId), m_gold(level.m_gold), m_isUnlock(level.m_isUnlock), m_isNew(level.m_isNew),
      m_collectionBootys(level.m_collectionBootys), m_collectionPrecent(level.m_collectionPrecent) {}

// The iterator pair builds one Storage_Level from each model level, in the model's order.
Storage_LevelManager::Storage_LevelManager(const ObjLevelManager& levels)
    : m_levels(levels.m_levels.begin(), levels.m_levels.end()), m_lastSelectLevel(levels.m_lastSelectLevel) {}

Storage_Tab::Storage_Tab(const ObjTab& tab) : m_tab1Id(tab.m_tab1Id), m_tab2Id(tab.m_tab2Id), m_tab3Id(tab.m_tab3Id) {}

Storage_PlayerUseItem::Storage_PlayerUseItem(const ObjPlayerUseItem& useItem) : m_carId(useItem.m_carId) {}

// The model's m_unlockBossItemId is stored as m_unlockBossId; the record's name is the key in the
// file.
Storage_PlayerUseBoss::Storage_PlayerUseBoss(const ObjPlayerUseBoss& useBoss)
    : m_bossId(useBoss.m_bossId), m_unlockBossId(useBoss.m_unlockBossItemId) {}

// The last three records declare no constructor from a model class, so those members are copied
// over directly.
Storage_Player::Storage_Player(const ObjPlayer& player)
    : m_time(player.m_time), m_bag(player.m_bag), m_levelMgr(player.m_levelMgr), m_tab(player.m_tab),
      m_playerUseItem(player.m_playerUseItem), m_playerUseBoss(player.m_playerUseBoss), m_fever(player.m_fever),
      m_guideManager(player.m_guideManager), m_debugData(player.m_debugData) {}

} // namespace game
