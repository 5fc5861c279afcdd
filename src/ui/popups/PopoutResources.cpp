/*
 * Looks up a popup's record by comparing the type with each listed member in turn.
 */
#include "ui/popups/PopoutResources.h"

#include "foundation/logging/Debugger.h"

namespace game {

// The result points at a member of this component and is valid only as long as the component
// lives. A new record must also join this list before its type can be shown.
const PopoutResData* PopoutResources::GetPopoutResData(EPopoutType type) const {
    // The unlock popup without an upgrade keeps its record, but is not offered.
    for (const PopoutResData* record :
         {&m_tips, &m_upgradeBuilding, &m_buyBuildingAbility, &m_upgradePopulation, &m_bag, &m_hosueInfo,
          &m_lotteryReward, &m_officeInfo, &m_factorySelectManager, &m_upgradeDisseminate, &m_upgradeBuildingFinish,
          &m_offlineReward, &m_mission, &m_gameBalance, &m_debug, &m_unlockNewLevel, &m_watchAdAddGoldEarn,
          &m_watchAdAddSpeedItem, &m_shop}) {
        if (record->m_popoutType == type)
            return record;
    }
    Debugger::LogError("没有找到弹框资源,请检查GetPopoutResData()方法,弹框类型:{0}", type);
    return nullptr;
}

} // namespace game
