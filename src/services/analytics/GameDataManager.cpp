/*
 * Spreads the game's analytics events over several services. `CreationStep` fills the shared list
 * `m_sdks`, starting each service as it is added. The reporting methods pack their arguments and
 * hand them to `Report`, which calls the same method on each entry in turn. Before the list is
 * filled, reports reach nobody. Custom events and unlocks go through `AddEvent`, and failed
 * missions are only logged.
 */
#include "services/analytics/GameDataManager.h"

#include "foundation/logging/Debugger.h"
#include "player/ObjItem.h"
#include "services/analytics/AppsFlyerSDK.h"
#include "services/analytics/FacebookAnalytics.h"
#include "services/analytics/GASDK.h"
#include "services/analytics/TalkingDataSDK.h"

namespace game {

// Builds the adapter around a service, which it holds by reference, and runs `Init` at once, so
// that it has started before later reports reach it. `name` is only for the log.
template <class TSdk, class TService>
void GameDataManager::AddSdk(std::string_view name, TService& service) {
    m_sdks.emplace_back(std::make_unique<TSdk>(service))->Init();
    Debugger::LogDebug("添加数据分析SDK：{0}", name);
}

// Calls one method of the base class on each adapter, in the order they were added. The pointer
// names the base method, yet a virtual one runs the adapter's override. `Params` and `Args` are
// deduced separately, so an argument may convert to the parameter's type. Arguments stay const
// because the next adapter needs them too. An exception from one adapter keeps the later ones from
// being called.
template <class... Params, class... Args>
void GameDataManager::Report(void (GameDataSDKBase::*report)(Params...), const Args&... arguments) {
    for (const auto& sdk : m_sdks)
        (*sdk.*report)(arguments...);
}

void GameDataManager::CreationStep() {
    VessaSingleton::CreationStep();
    // An object that is not the instance stops here with an empty list; otherwise it would start
    // the same services again.
    if (!IsTheInstance())
        return;
    const AnalyticsKits& kits = AnalyticsKits::OfPlatform();
    AddSdk<TalkingDataSDK>("TalkingDataSDK", kits.account);
    AddSdk<GASDK>("GASDK", kits.progress);
    AddSdk<AppsFlyerSDK>("AppsFlyerSDK", kits.attribution);
    AddSdk<FacebookAnalytics>("FacebookAnalytics", kits.social);
}

void GameDataManager::SetAccount(const std::optional<std::string>& accountID,
                                 const std::optional<std::string>& accountName, const std::string& serverName,
                                 const std::string& loginPlatform) {
    Report(&GameDataSDKBase::SetAccount, AccountReport{accountID, accountName, serverName, loginPlatform});
}

void GameDataManager::OnLevelUp(int level) {
    Report(&GameDataSDKBase::OnLevelUp, level);
}

void GameDataManager::ChargeRequest(const std::string& order, const std::string& iapId, double currencyAmount,
                                    const std::string& currencyType, double virtualCurrencyAmount,
                                    const std::string& paymentType) {
    // The values fill `PurchaseRequest` by position, and several are strings, so two swapped ones
    // would still compile.
    Report(&GameDataSDKBase::OnRequestPurchase,
           PurchaseRequest{order, iapId, currencyAmount, currencyType, virtualCurrencyAmount, paymentType});
}

void GameDataManager::ChargeSuccess(const std::string& orderID) {
    Report(&GameDataSDKBase::OnPurchaseSuccess, orderID);
}

void GameDataManager::StartLevel(const std::string& levelID) {
    Debugger::Log("[GameDataManager] 进入关卡!! levelID = {0}", levelID);
    Report(&GameDataSDKBase::OnLevelStart, levelID);
}

void GameDataManager::OnLevelCompleted(const std::string& levelID, int score) {
    Debugger::Log("[GameDataManager] 完成关卡!! levelID = {0} score = {1}", levelID, score);
    Report(&GameDataSDKBase::OnLevelCompleted, levelID, score);
}

void GameDataManager::MissionFailed(const std::string& missionId, const std::string& failedCause) {
    Debugger::Log("[GameDataManager] 任务失败!! 任务ID:{0} 失败原因:{1}", missionId, failedCause);
}

void GameDataManager::Upgrade(const std::string& upgradeItem, const ObjItem& spendItem) {
    Debugger::LogDebug("[GameDataManager] 能力升级 spendItemID = {0}  spendItemCount = {1} upgradeItem = {2}  ",
                       spendItem.ItemID, spendItem.Count, upgradeItem);
    Report(&GameDataSDKBase::OnUpgrade, upgradeItem, spendItem);
}

void GameDataManager::Upgrade(const std::string& upgradeItem, const std::any&) {
    throw std::logic_error(
        Format("Not implemented: the upgrade {0} was paid with something that is no item", upgradeItem));
}

void GameDataManager::ReceivedReward(const std::string& reason, const ObjItem& reward) {
    Debugger::LogDebug("[GameDataManager] 获得奖励 rewardID = {0}  rewardCount = {1} reason = {2}  ", reward.ItemID,
                       reward.Count, reason);
    // The reward comes first here, the reverse of this method's own order.
    Report(&GameDataSDKBase::OnRecieveReward, reward, reason);
}

void GameDataManager::AdBegin(const std::string& adScene, const std::string& reason, const std::string& sdkName) {
    Debugger::LogDebug("[GameDataManager] 开始播放广告 adScene = {0}  reason = {1}  sdkName = {2}", adScene, reason,
                       sdkName);
    Report(&GameDataSDKBase::OnAdBegin, adScene, reason, sdkName);
}

void GameDataManager::AdFinished(const std::string& adScene, const std::string& sdkName) {
    Debugger::LogDebug("[GameDataManager] 广告播放结束 adScene = {0}  sdkName = {1}", adScene, sdkName);
    Report(&GameDataSDKBase::OnAdFinished, adScene, sdkName);
}

void GameDataManager::AdFailed(const std::string& adScene, const std::string& reason, const std::string& sdkName) {
    Debugger::LogDebug("[GameDataManager] 广告播放失败 adScene = {0}  原因：{1}  sdkName = {2}", adScene, reason,
                       sdkName);
    Report(&GameDataSDKBase::OnAdFailed, adScene, reason, sdkName);
}

void GameDataManager::AdClick(const std::string& adScene, const std::string& sdkName) {
    Debugger::LogDebug("[GameDataManager] 点击广告 adScene = {0}  sdkName = {1}", adScene, sdkName);
    Report(&GameDataSDKBase::OnAdClick, adScene, sdkName);
}

void GameDataManager::UnlockItem(const std::string& unlockItemID) {
    // Sent as a custom event, so for item 7 `GASDK` reports `unlocked_unit:unlock unit ID:7`.
    AddEvent("unlocked_unit", {{"unlock unit ID", unlockItemID}});
}

void GameDataManager::AddEvent(const std::string& eventID, const EventArgList& eventArgs) {
    // An event without an id is dropped, neither logged nor sent.
    if (eventID.empty())
        return;
    Debugger::LogWarning("自定义事件 {0} {1} ", eventID, EventArgsToString(eventArgs));
    Report(&GameDataSDKBase::CustomEvent, eventID, eventArgs);
}

// Builds the text for the log in `AddEvent`, one name and value after another. An empty list gives
// an empty text.
std::string GameDataManager::EventArgsToString(const EventArgList& eventArgs) {
    std::string text;
    for (const EventArgs& arg : eventArgs)
        text += Format("参数名:{0}  参数：{1}    ", arg.m_evtKey, arg.ValueText());
    return text;
}

} // namespace game
