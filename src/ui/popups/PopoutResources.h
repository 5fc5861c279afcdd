#pragma once

#include "engine/render/Material.h"
#include "foundation/Engine.h"
#include "framework/events/EPopoutType.h"

namespace game {

enum class EPopoutShowSequence {
    Level0, ///< One at a time; further requests wait their turn.
    Level1, ///< Opens at once, over whatever is open.
};
BOOST_DESCRIBE_ENUM(EPopoutShowSequence, Level0, Level1)

/// The lower and the upper popup layer.
enum class EPopoutDepth { Death0, Death1 };
BOOST_DESCRIBE_ENUM(EPopoutDepth, Death0, Death1)

struct PopoutResData {
    EPopoutType m_popoutType = EPopoutType::None;
    Ref<GameObject> m_prefab; ///< Its root has a `PopoutBase`.
    EPopoutShowSequence m_showSequence = EPopoutShowSequence::Level0;
    EPopoutDepth m_depth = EPopoutDepth::Death0;
};
BOOST_DESCRIBE_STRUCT(PopoutResData, (), (m_prefab, m_showSequence, m_depth))

class UITool final : public Component {
public:
    Ref<Material> m_grayMaterial;

    AUTHORED_FIELDS(UITool, Component, m_grayMaterial)
};

/// The template of each kind of popup, and how it opens.
class PopoutResources final : public Component {
public:
    /// Null, with an error in the log, for a type that cannot be shown.
    const PopoutResData* GetPopoutResData(EPopoutType type) const;

    PopoutResData m_tips{EPopoutType::Tips, {}, EPopoutShowSequence::Level1, EPopoutDepth::Death1};
    PopoutResData m_upgradeBuilding{EPopoutType::UpgradeBuilding};
    PopoutResData m_buyBuildingAbility{EPopoutType::BuyBuildingAbility};
    PopoutResData m_upgradePopulation{EPopoutType::PopulationUpgrade};
    PopoutResData m_bag{EPopoutType::Bag};
    PopoutResData m_hosueInfo{EPopoutType::HouseInfo};
    PopoutResData m_lotteryReward{EPopoutType::LotteryReward};
    PopoutResData m_officeInfo{EPopoutType::OfficeInfo, {}, EPopoutShowSequence::Level1};
    PopoutResData m_factorySelectManager{EPopoutType::FactorySelectManager, {}, EPopoutShowSequence::Level1};
    PopoutResData m_upgradeDisseminate{EPopoutType::UpgradeDisseminate};
    PopoutResData m_upgradeBuildingFinish{EPopoutType::UpgradeBuildingFinish};
    PopoutResData m_offlineReward{EPopoutType::OfflineReward};
    PopoutResData m_mission{EPopoutType::Mission};
    PopoutResData m_gameBalance{EPopoutType::GameBalance};
    PopoutResData m_debug{EPopoutType::Debug};
    PopoutResData m_unlockNewLevel{EPopoutType::UnlockNewBooty};
    PopoutResData m_unlockNewLevel_NoUpgrade{EPopoutType::UnlockNewBooty_NoUpgrade};
    PopoutResData m_watchAdAddGoldEarn{EPopoutType::WatchAdAddGoldEarn};
    PopoutResData m_watchAdAddSpeedItem{EPopoutType::WatchAdAddSpeedItem};
    PopoutResData m_shop{EPopoutType::Shop};
    Ref<UITool> m_uiTools;

    AUTHORED_FIELDS(PopoutResources, Component, m_tips, m_upgradeBuilding, m_buyBuildingAbility, m_upgradePopulation,
                    m_bag, m_hosueInfo, m_lotteryReward, m_officeInfo, m_factorySelectManager, m_upgradeDisseminate,
                    m_upgradeBuildingFinish, m_offlineReward, m_mission, m_gameBalance, m_debug, m_unlockNewLevel,
                    m_unlockNewLevel_NoUpgrade, m_watchAdAddGoldEarn, m_watchAdAddSpeedItem, m_shop, m_uiTools)
};

} // namespace game
