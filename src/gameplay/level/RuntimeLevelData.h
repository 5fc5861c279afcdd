#pragma once

#include "foundation/Engine.h"
#include "framework/helpers/FloatValues.h"
#include "gameplay/level/LevelData.h"

namespace game {

class BigBooty;
class BootyStruct;
class ObjLevel;
struct BootyRewardItem;
struct CONSTANT_ASSETBUNDLE_DATA;
struct STOLEN_GOODS_DATA;

/// One piece that was thrown into the car, kept for the tally.
struct FinishThrowData {
    const STOLEN_GOODS_DATA* m_BOOTY = nullptr;
    const CONSTANT_ASSETBUNDLE_DATA* m_ASSETBUNDLE = nullptr;
    double m_gold = 0;
    Ref<GameObject> m_obj; ///< Parked out of sight.
};

/// What one run of a level earns and collects.
class RuntimeLevelData {
public:
    /// Reads the level's loot file and drops the collected ids that it no longer lists. Without a usable file the
    /// saved collection is neither changed nor added to.
    explicit RuntimeLevelData(ObjLevel& level);

    void UpdateCollectionPrecent();
    /// Fixes the run's multipliers, using up the boost items, and takes the start snapshots.
    void InitGoldEaring();
    void TakeEndSnapshots();

    /// Gold is multiplied in place, so `item` keeps the amount that was credited.
    void AddReward(BootyRewardItem& item);
    void RecycleBooty(BootyStruct& booty);
    void RecycleBooty(BigBooty& booty);
    void CarCarshRoadBlock();

    ObjLevel* m_levelData;
    std::optional<LevelData> m_levelDatas; ///< Never holds an empty list.
    FloatValues m_goldIncomes;
    FloatValues m_robborCarrySpeed;
    double m_collectionGold = 0;                       ///< Credited in this run, less what crashes have cost.
    std::vector<FinishThrowData> m_collectionBootyIds; ///< In the order of the throws.
    float m_startCollectionPercent = 0;
    float m_endCollectionPercent = 0;
    double m_startCollectionGold = 0;
    double m_endCollectionGold = 0;
    double m_startCollectionDiamond = 0;
    double m_endCollectionDiamond = 0;
    ObjLevel* m_newLevelData = nullptr; ///< The level that this one's end has opened or moved on to.

private:
    void MarkCollected(int bootyIndexId);
    void ParkForTally(BootyStruct& booty);
};

/// The running level's progress, as the screens show it.
class BootyCollectionManager {
public:
    int CollectionCount() const;
    int TotalCount() const;
    /// The pieces that open the next level.
    int GoalCount() const;
    /// The pieces collected over the goal, from 0 to 1; 1 exactly when the next level opens.
    float GetCollectionPer() const;
    bool CollectionFinish() const { return GetCollectionPer() >= 1; }
};

} // namespace game
