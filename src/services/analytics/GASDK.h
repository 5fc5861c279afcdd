/*
 * Declares the adapter that turns the game's reports into calls on one `IProgressAnalytics`.
 * `Init` starts the service, so it comes before the reports.
 */
#pragma once

#include "services/analytics/GameDataSDKBase.h"

namespace game {

/// Reports to the game-analytics service that sorts its events into kinds.
class GASDK final : public GameDataSDKBase {
public:
    explicit GASDK(IProgressAnalytics& service) : m_service(service) {}

    void Init() override;
    // Only the account id is passed on, not the name, server or login platform.
    void SetAccount(const AccountReport& report) override { m_service.SetUser(report.accountID); }
    void OnLevelUp(int level) override;
    void OnAdBegin(const std::string& adScene, const std::string& reason, const std::string& adSDKName) override;
    void OnAdFinished(const std::string& adScene, const std::string& adSDKName) override;
    void OnAdFailed(const std::string& adScene, const std::string& failedReason, const std::string& adSDKName) override;
    void OnAdClick(const std::string& adScene, const std::string& sdkName) override;
    void OnUpgrade(const std::string& upgradeItem, const ObjItem& spendItem) override;
    void OnRecieveReward(const ObjItem& reward, const std::string& reason) override;
    void OnLevelStart(const std::string& levelID) override;
    void OnLevelCompleted(const std::string& levelID, int score) override;
    /// The service takes no parameters, so each argument becomes an event named `id:key:value`.
    void CustomEvent(const std::string& eventID, const EventArgList& args) override;

private:
    // `flow` tells spending from earning, `type` is the kind of change, and `id` is the particular
    // upgrade or the reason for the reward.
    void ReportFlow(IProgressAnalytics::EFlow flow, const ObjItem& item, const std::string& type,
                    const std::string& id);

    // Held by reference, so the service must outlive this object.
    IProgressAnalytics& m_service;
};

} // namespace game
