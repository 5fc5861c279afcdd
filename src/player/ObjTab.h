#pragma once

#include "data/tables/LevelRows.h"
#include "player/ObjItem.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <string>

namespace game {

struct Storage_Tab;

enum class EUpgradeLevelType : int32_t { None, RobberCount, TransportSpeed, GoldMutil };
BOOST_DESCRIBE_ENUM(EUpgradeLevelType, None, RobberCount, TransportSpeed, GoldMutil)

struct UpgradeRes {
    bool m_result = false;
    int m_newUpgradeID = 0;
    std::optional<ObjItem> m_spendItem; ///< The gold paid.
};

struct UpgradeInfoData {
    int m_iconID = 0;
    std::string m_title;
    std::string m_value;
};

/// The three upgrade tracks: crew size, carrying speed and gold income.
///
/// Each has the same operations. `UpgradeNeedGold` is the price of the next step, `UpgradeAddValue` what that step
/// adds, and `Upgrade` buys it from the player's bag. The crew track is affordable with exactly its price; the other
/// two need more. A track without a current step reads 0 and cannot be upgraded.
class ObjTab {
public:
    /// A saved step that the table lacks becomes the track's first.
    void LoadData(const Storage_Tab& storage);

    int GetRobborCount() const;
    bool RobborCount_HasNextLevel() const;
    double RobborCount_UpgradeNeedGold() const;
    bool RobborCount_EnoughResourcesToUpgrade() const;
    int RobborCount_UpgradeAddValue() const;
    int RobborCount_GetNextLevelRobborCount() const;
    UpgradeRes RobborCount_Upgrade();

    float GetTransportSpeed() const;
    bool TransportSpeed_HasNextLevel() const;
    double TransportSpeed_UpgradeNeedGold() const;
    bool TransportSpeed_EnoughResourcesToUpgrade() const;
    float TransportSpeed_UpgradeAddValue() const;
    float TransportSpeed_GetNextLevelRobborCount() const; ///< The next step's speed.
    UpgradeRes TransportSpeed_Upgrade();

    float GetGoldIncome() const;
    bool Gold_HasNextLevel() const;
    double Gold_UpgradeNeedGold() const;
    bool Gold_EnoughResourcesToUpgrade() const;
    float Gold_UpgradeAddValue() const;
    float Gold_GetNextLevelIncome() const;
    UpgradeRes Gold_Upgrade();

    int m_tab1Id = 0;
    const LEVEL_TAB_ROBBER_COUNT_DATA* m_ROBBOR_COUNT = nullptr;
    int m_tab2Id = 0;
    const LEVEL_TAB_TRANSPORT_SPEED_DATA* m_ROBBOR_TRANSPORT_SPEED = nullptr;
    int m_tab3Id = 0;
    const LEVEL_TAB_GOLD_DATA* m_GOLD = nullptr;
};

} // namespace game
