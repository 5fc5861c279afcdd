#pragma once

#include "foundation/VessaSingleton.h"
#include "services/analytics/GameDataSDKBase.h"

#include <any>
#include <memory>

namespace game {

/// The one way in for reports of what the player does. Each goes to the four analytics services, in a fixed order.
class GameDataManager : public VessaSingleton<GameDataManager> {
public:
    void SetAccount(const std::optional<std::string>& accountID, const std::optional<std::string>& accountName,
                    const std::string& serverName, const std::string& loginPlatform);
    void OnLevelUp(int level);
    void ChargeRequest(const std::string& order, const std::string& iapId, double currencyAmount,
                       const std::string& currencyType, double virtualCurrencyAmount, const std::string& paymentType);
    void ChargeSuccess(const std::string& orderID);
    void StartLevel(const std::string& levelID);
    void OnLevelCompleted(const std::string& levelID, int score);
    /// Only logged: no service is told.
    void MissionFailed(const std::string& missionId, const std::string& failedCause);
    void Upgrade(const std::string& upgradeItem, const ObjItem& spendItem);
    /// Only items can be reported as spent: anything else throws `std::logic_error`.
    [[noreturn]] void Upgrade(const std::string& upgradeItem, const std::any& spent);
    void ReceivedReward(const std::string& reason, const ObjItem& reward);
    void AdBegin(const std::string& adScene, const std::string& reason, const std::string& sdkName);
    void AdFinished(const std::string& adScene, const std::string& sdkName);
    void AdFailed(const std::string& adScene, const std::string& reason, const std::string& sdkName);
    void AdClick(const std::string& adScene, const std::string& sdkName);
    void UnlockItem(const std::string& unlockItemID);
    /// An empty id sends nothing.
    void AddEvent(const std::string& eventID, const EventArgList& eventArgs = {});
    /// No service takes changes of the inventory.
    void AddItemEvent() {}
    void ReductItemEvemt(const std::string& /*itemName*/, int /*count*/) {}

    static std::string EventArgsToString(const EventArgList& eventArgs);

protected:
    void CreationStep() override;

private:
    template <class TSdk, class TService>
    void AddSdk(std::string_view name, TService& service);
    template <class... Params, class... Args>
    void Report(void (GameDataSDKBase::*report)(Params...), const Args&... arguments);

    std::vector<std::unique_ptr<GameDataSDKBase>> m_sdks;
};

} // namespace game
