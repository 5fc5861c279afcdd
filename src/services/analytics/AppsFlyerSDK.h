#pragma once

#include "services/analytics/GameDataSDKBase.h"

namespace game {

/// Reports to the attribution service, which takes every value as a text.
class AppsFlyerSDK final : public GameDataSDKBase {
public:
    explicit AppsFlyerSDK(IAttribution& service);

    void Init() override;
    void OnLevelUp(int level) override;
    void OnRequestPurchase(const PurchaseRequest& request) override;
    /// The request has already counted as the purchase.
    void OnPurchaseSuccess(const std::string&) override {}
    void CustomEvent(const std::string& eventID, const EventArgList& args) override;

private:
    IAttribution& m_service;
    std::string m_devKey;
    std::string m_appId = "com.dalveon.tovalund";
};

} // namespace game
