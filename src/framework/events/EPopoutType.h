/*
 * Numbers the kinds of popup; the explicit values leave gaps, so a value cannot be used as a
 * position in the list.
 */
#pragma once

#include "engine/core/Enum.h"

namespace game {

/// The kinds of popup that a `ShowPopoutArgs` can ask for.
enum class EPopoutType {
    None = 0,
    Tips = 1,
    UpgradeBuilding = 2,
    BuyBuildingAbility = 3,
    PopulationUpgrade = 4,
    Bag = 5,
    // 6 is not assigned, nor is 12 below: casting either to the enum gives no named kind.
    HouseInfo = 7,
    LotteryReward = 8,
    OfficeInfo = 9,
    FactorySelectManager = 10,
    UpgradeDisseminate = 11,
    UpgradeBuildingFinish = 13,
    OfflineReward = 14,
    Mission = 15,
    GameBalance = 16,
    Debug = 17,
    UnlockNewBooty = 18,
    UnlockNewBooty_NoUpgrade = 19,
    WatchAdAddGoldEarn = 20,
    WatchAdAddSpeedItem = 21,
    Shop = 22,
};
// Boost.Describe knows only the names listed here, so a new kind must be added in both places.
BOOST_DESCRIBE_ENUM(EPopoutType, None, Tips, UpgradeBuilding, BuyBuildingAbility, PopulationUpgrade, Bag, HouseInfo,
                    LotteryReward, OfficeInfo, FactorySelectManager, UpgradeDisseminate, UpgradeBuildingFinish,
                    OfflineReward, Mission, GameBalance, Debug, UnlockNewBooty, UnlockNewBooty_NoUpgrade,
                    WatchAdAddGoldEarn, WatchAdAddSpeedItem, Shop)

} // namespace game
