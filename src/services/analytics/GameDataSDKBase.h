#pragma once

#include "engine/host/kits/AnalyticsKits.h"
#include "foundation/Engine.h"
#include "framework/events/EventArgs.h"

#include <optional>

namespace game {

class ObjItem;

using EventArgList = std::vector<EventArgs>;
using PurchaseRequest = IAccountAnalytics::Charge;

/// Who is playing. Without a login there is neither an id nor a name.
struct AccountReport {
    std::optional<std::string> accountID;
    std::optional<std::string> accountName;
    std::string serverName;
    std::string loginPlatform;
};

/// Translates the game's reports into the vocabulary of one analytics service.
/// A report that a wrapper does not translate itself becomes a custom event, or is dropped.
class GameDataSDKBase {
public:
    virtual ~GameDataSDKBase() = default;

    /// Starts the service.
    virtual void Init() = 0;
    virtual void OnLevelUp(int level);
    virtual void SetAccount(const AccountReport&) {}
    virtual void SetAccountName(const std::string& /*accountName*/) {}
    virtual void OnRequestPurchase(const PurchaseRequest&) {}
    virtual std::string GetOrderID() const { return OrderIDFor("10001"); }
    virtual void OnPurchaseSuccess(const std::string& orderID);
    virtual void OnAdBegin(const std::string& adScene, const std::string& reason, const std::string& adSDKName);
    virtual void OnAdFinished(const std::string& adScene, const std::string& adSDKName);
    virtual void OnAdFailed(const std::string& adScene, const std::string& failedReason, const std::string& adSDKName);
    virtual void OnAdClick(const std::string& adScene, const std::string& sdkName);
    virtual void OnUnlockItem(const std::string& itemID);
    virtual void OnUpgrade(const std::string& /*upgradeItem*/, const ObjItem& /*spendItem*/) {}
    virtual void OnRecieveReward(const ObjItem& /*reward*/, const std::string& /*reason*/) {}
    virtual void OnLevelStart(const std::string& levelID);
    virtual void OnLevelCompleted(const std::string& levelID, int score);
    virtual void CustomEvent(const std::string& eventID, const EventArgList& args) = 0;
    /// The arguments that have a key.
    virtual KitParameters GetEventArgsDictionary(const EventArgList& args) const;

protected:
    static std::string OrderIDFor(const std::string& buyer);
};

} // namespace game
