#pragma once

#include <boost/describe/class.hpp>

#include <vector>

// The save file: the listed fields are its keys, in that order, and their initial values are what a missing key
// leaves in place. Players' files depend on every name. A record copied from the model shares nothing with it.
namespace game {

class ObjBag;
class ObjLevel;
class ObjLevelBadFame;
class ObjLevelGold;
class ObjLevelManager;
class ObjPlayer;
class ObjPlayerUseBoss;
class ObjPlayerUseItem;
class ObjTab;
class ObjTime;

struct Storage_Time {
    Storage_Time() = default;
    explicit Storage_Time(const ObjTime& time);

    int m_enterTimeStamp = 0;
    int m_exitTimeStamp = 0;
};
BOOST_DESCRIBE_STRUCT(Storage_Time, (), (m_enterTimeStamp, m_exitTimeStamp))

struct Storage_ItemData {
    int m_id = 0;
    double m_count = 0;
};
BOOST_DESCRIBE_STRUCT(Storage_ItemData, (), (m_id, m_count))

struct Storage_Bag {
    Storage_Bag() = default;
    explicit Storage_Bag(const ObjBag& bag);

    std::vector<Storage_ItemData> m_items;
};
BOOST_DESCRIBE_STRUCT(Storage_Bag, (), (m_items))

struct Storage_Level_Gold {
    Storage_Level_Gold() = default;
    explicit Storage_Level_Gold(const ObjLevelGold& gold);

    double m_accumulativeGold = 0;
    std::vector<int> m_collectionBootys;
    std::vector<int> m_collectionBigBootys;
};
BOOST_DESCRIBE_STRUCT(Storage_Level_Gold, (), (m_accumulativeGold, m_collectionBootys, m_collectionBigBootys))

/// Not part of the file.
struct Storage_Level_BadFame {
    Storage_Level_BadFame() = default;
    explicit Storage_Level_BadFame(const ObjLevelBadFame& badFame);

    double m_badFameValue = 0;
};
BOOST_DESCRIBE_STRUCT(Storage_Level_BadFame, (), (m_badFameValue))

struct Storage_Level {
    Storage_Level() = default;
    explicit Storage_Level(const ObjLevel& level);

    int m_chapterId = 0;
    Storage_Level_Gold m_gold;
    bool m_isUnlock = false;
    bool m_isNew = false;
    std::vector<int> m_collectionBootys;
    float m_collectionPrecent = 0;
};
BOOST_DESCRIBE_STRUCT(Storage_Level, (),
                      (m_chapterId, m_gold, m_isUnlock, m_isNew, m_collectionBootys, m_collectionPrecent))

struct Storage_LevelManager {
    Storage_LevelManager() = default;
    explicit Storage_LevelManager(const ObjLevelManager& levels);

    std::vector<Storage_Level> m_levels;
    int m_lastSelectLevel = 0;
};
BOOST_DESCRIBE_STRUCT(Storage_LevelManager, (), (m_levels, m_lastSelectLevel))

struct Storage_Tab {
    Storage_Tab() = default;
    explicit Storage_Tab(const ObjTab& tab);

    int m_tab1Id = 0;
    int m_tab2Id = 0;
    int m_tab3Id = 0;
};
BOOST_DESCRIBE_STRUCT(Storage_Tab, (), (m_tab1Id, m_tab2Id, m_tab3Id))

struct Storage_PlayerUseItem {
    Storage_PlayerUseItem() = default;
    explicit Storage_PlayerUseItem(const ObjPlayerUseItem& useItem);

    int m_carId = 0;
};
BOOST_DESCRIBE_STRUCT(Storage_PlayerUseItem, (), (m_carId))

struct Storage_PlayerUseBoss {
    Storage_PlayerUseBoss() = default;
    explicit Storage_PlayerUseBoss(const ObjPlayerUseBoss& useBoss);

    int m_bossId = 0;
    int m_unlockBossId = 0; ///< An item id.
};
BOOST_DESCRIBE_STRUCT(Storage_PlayerUseBoss, (), (m_bossId, m_unlockBossId))

struct Storage_Fever {
    bool m_openFeverFunc = false; ///< Fever mode is unlocked.
    bool m_feverGuide = false;    ///< Its tutorial has been shown.
};
BOOST_DESCRIBE_STRUCT(Storage_Fever, (), (m_openFeverFunc, m_feverGuide))

struct Storage_GuideManager {
    bool m_alreadyGuide = false; ///< The first tutorial is done.
    bool m_unlockPolice = false; ///< The police have just arrived, and their tutorial is due.
};
BOOST_DESCRIBE_STRUCT(Storage_GuideManager, (), (m_alreadyGuide, m_unlockPolice))

struct Storage_DebugData {
    bool m_openDebugFunc = false; ///< Master switch of the developer panel.
    bool m_openBoss = true;
    float m_bossCarryCD = 0; ///< Seconds.
    bool m_openFever = false;
    float m_feverDuration = 0;     ///< Seconds.
    bool m_feverFirstItem = false; ///< The fever object rides on the first piece, not on a random one.
    bool m_openDebugTransportSpeed = false;
    float m_robberTransportSpeed = 0;
    bool m_openDebugCarSpeed = false;
    float m_carSpeed_fullPeople = 0;
    float m_carSpeed_noFullPeople = 0;
};
BOOST_DESCRIBE_STRUCT(Storage_DebugData, (),
                      (m_openDebugFunc, m_openBoss, m_bossCarryCD, m_openFever, m_feverDuration, m_feverFirstItem,
                       m_openDebugTransportSpeed, m_robberTransportSpeed, m_openDebugCarSpeed, m_carSpeed_fullPeople,
                       m_carSpeed_noFullPeople))

struct Storage_Player {
    Storage_Player() = default;
    explicit Storage_Player(const ObjPlayer& player);

    Storage_Time m_time;
    Storage_Bag m_bag;
    Storage_LevelManager m_levelMgr;
    Storage_Tab m_tab;
    Storage_PlayerUseItem m_playerUseItem;
    Storage_PlayerUseBoss m_playerUseBoss;
    Storage_Fever m_fever;
    Storage_GuideManager m_guideManager;
    Storage_DebugData m_debugData;
};
BOOST_DESCRIBE_STRUCT(Storage_Player, (),
                      (m_time, m_bag, m_levelMgr, m_tab, m_playerUseItem, m_playerUseBoss, m_fever, m_guideManager,
                       m_debugData))

} // namespace game
