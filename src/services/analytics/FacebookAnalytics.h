/*
 * Declares the adapter that receives the game's reports through `GameDataSDKBase` and passes them
 * to one `ISocialEvents`. `Init` comes first, since it starts the service.
 */
#pragma once

#include "services/analytics/GameDataSDKBase.h"

namespace game {

/// Reports to the social network's app-events service.
class FacebookAnalytics final : public GameDataSDKBase {
public:
    explicit FacebookAnalytics(ISocialEvents& service);

    void Init() override;
    void OnLevelUp(int level) override;
    void OnRequestPurchase(const PurchaseRequest& request) override;
    void OnAdFinished(const std::string& adScene, const std::string& adSDKName) override;
    void OnUnlockItem(const std::string& itemID) override;
    void OnUpgrade(const std::string& upgradeItem, const ObjItem& spendItem) override;
    void OnLevelStart(const std::string& levelID) override;
    void OnLevelCompleted(const std::string& levelID, int score) override;
    void CustomEvent(const std::string& eventID, const EventArgList& args) override;

private:
    // Not owned: the service must outlive this object.
    ISocialEvents& m_service;
    // Copied from the deployment when this object is made, and used by `Init`.
    std::string m_app_id;
};

} // namespace game
