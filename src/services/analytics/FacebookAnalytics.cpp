/*
 * Translates game events into those of the social service. `Init` activates the app at once, or
 * through the callback given to `Start`. Level, upgrade and purchase reports go straight to the
 * service, while ads, unlocks and custom events pass through `CustomEvent`, which also logs a
 * warning.
 */
#include "services/analytics/FacebookAnalytics.h"

#include "foundation/Deployment.h"
#include "foundation/logging/Debugger.h"
#include "player/ObjItem.h"

namespace game {

FacebookAnalytics::FacebookAnalytics(ISocialEvents& service)
    : m_service(service), m_app_id(Deployment::Get().socialAppId) {}

void FacebookAnalytics::Init() {
    // A running service is not started again; it only hears that the app is active.
    if (m_service.IsStarted()) {
        m_service.AppActivated();
        return;
    }
    const ISocialEvents::Options options{.appId = m_app_id,
                                         .locale = "en_US",
                                         .cookie = true,
                                         .logging = true,
                                         .status = true,
                                         .pageMarkup = false,
                                         .frictionlessRequests = true};
    // The callback captures the service itself, not this object, so only the service must still
    // exist when it runs.
    m_service.Start(options, [&service = m_service] { service.AppActivated(); });
}

void FacebookAnalytics::OnLevelUp(int level) {
    m_service.Event("player_level_up", std::nullopt, {{"level", level}});
}

void FacebookAnalytics::OnRequestPurchase(const PurchaseRequest& request) {
    m_service.Purchase(request.price, request.currency,
                       {{"IAP ID", request.productId},
                        {"order", request.orderId},
                        {"Buy Amount", request.virtualAmount},
                        {"Payment Type", request.paymentType}});
}

// The network's name is dropped; only the scene is reported.
void FacebookAnalytics::OnAdFinished(const std::string& adScene, const std::string&) {
    CustomEvent("rewarded_shown", {{"fb_content_id", adScene}});
}

void FacebookAnalytics::OnUnlockItem(const std::string& itemID) {
    CustomEvent("unlocked_unit", {{"fb_content_id", itemID}});
}

void FacebookAnalytics::OnUpgrade(const std::string& upgradeItem, const ObjItem& spendItem) {
    // The amount spent is the event's value, and the kind of item spent is not sent. A float is
    // exact for whole numbers up to 16,777,216, so 16,777,217 arrives as 16,777,216.
    m_service.Event("fb_mobile_spent_credits", static_cast<float>(spendItem.Count),
                    {{"fb_content_id", upgradeItem}, {"fb_content_type", "Upgrade"}});
}

void FacebookAnalytics::OnLevelStart(const std::string& levelID) {
    m_service.Event("level_start", std::nullopt, {{"levelId", levelID}});
}

// The score is not reported.
void FacebookAnalytics::OnLevelCompleted(const std::string& levelID, int) {
    m_service.Event("fb_mobile_level_achieved", std::nullopt, {{"fb_level", levelID}});
}

void FacebookAnalytics::CustomEvent(const std::string& eventID, const EventArgList& args) {
    m_service.Event(eventID, std::nullopt, GetEventArgsDictionary(args));
    Debugger::LogWarning("[FacebookAnalytics] Send Custom Event {0}", eventID);
}

} // namespace game
