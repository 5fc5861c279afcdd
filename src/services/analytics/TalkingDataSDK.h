#pragma once

#include "services/analytics/GameDataSDKBase.h"

namespace game {

/// Reports to the game-analytics service that follows an account.
class TalkingDataSDK final : public GameDataSDKBase {
public:
    explicit TalkingDataSDK(IAccountAnalytics& service) : m_service(service) {}

    void Init() override;
    /// Without an account id the device stands in for the player.
    void SetAccount(const AccountReport& report) override;
    /// Dropped before the account is known, like `OnLevelUp`.
    void SetAccountName(const std::string& accountName) override;
    void OnLevelUp(int level) override;
    std::string GetOrderID() const override { return OrderIDFor(m_accountID); }
    /// Reports under an order id of its own.
    void OnRequestPurchase(const PurchaseRequest& request) override;
    void OnPurchaseSuccess(const std::string& orderID) override;
    void CustomEvent(const std::string& eventID, const EventArgList& args) override;

    // Reports that only this service takes.
    void Reward(double virtualCurrencyAmount, const std::string& reason);
    void ItemPurchase(const std::string& item, int itemNumber, double priceInVirtualCurrency);
    void ItemUse(const std::string& item, int itemNumber);
    void MissionBegin(const std::string& missionId);
    void MissionCompleted(const std::string& missionId);
    void MissionFailed(const std::string& missionId, const std::string& failedCause);
    void AdBegin(const std::string& adScene, const std::string& reason);
    void AdFinished(const std::string& result);
    void ShareBegin();
    void ShareFinished(const std::string& state, const std::string& platform);
    void GameItemReceived(const std::string& item, int itemNumber, const std::string& reason);
    void GameItemUsed(const std::string& item, int itemNumber, const std::string& reason);
    void CharNamed(const std::string& name);
    void CharRenamed(const std::string& name);

private:
    void LoggedEvent(const std::string& eventID, const EventArgList& args);

    IAccountAnalytics& m_service;
    std::string m_talkingDataID;
    std::string m_channel;
    std::optional<IAccountAnalytics::Account> m_account;
    std::string m_accountID;
};

} // namespace game
