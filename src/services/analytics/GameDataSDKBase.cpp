/*
 * Supplies the reports that a wrapper need not write itself: each turns its typed arguments into
 * an event name with a list of keys and values and hands both to the virtual `CustomEvent`, where
 * the wrapper sends them. `GetEventArgsDictionary` is there for that last step and turns the list
 * into the parameters that the service takes.
 */
#include "services/analytics/GameDataSDKBase.h"

#include "foundation/helpers/Utility.h"

// The services' dashboards are built on these names, odd ones included.

namespace game {

void GameDataSDKBase::OnLevelUp(int level) {
    CustomEvent("level_up", {{"level", level}});
}

void GameDataSDKBase::OnPurchaseSuccess(const std::string& orderID) {
    CustomEvent("purchase_succeed", {{"order_id", orderID}});
}

void GameDataSDKBase::OnAdBegin(const std::string& adScene, const std::string& reason, const std::string& adSDKName) {
    CustomEvent("ad_begin", {{"ad_scene", adScene}, {"ad_reason", reason}, {"ad_sdk", adSDKName}});
}

void GameDataSDKBase::OnAdFinished(const std::string& adScene, const std::string& adSDKName) {
    CustomEvent("ad_finished", {{"ad_scene", adScene}, {"ad_sdk", adSDKName}});
}

void GameDataSDKBase::OnAdFailed(const std::string& adScene, const std::string& failedReason,
                                 const std::string& adSDKName) {
    CustomEvent("ad_failed", {{"ad_scene", adScene}, {"failed_reason", failedReason}, {"ad_sdk", adSDKName}});
}

void GameDataSDKBase::OnAdClick(const std::string& adScene, const std::string& sdkName) {
    CustomEvent("ad_click", {{"ad_scene", adScene}, {"ad_sdk", sdkName}});
}

void GameDataSDKBase::OnUnlockItem(const std::string& itemID) {
    CustomEvent("unlock_item", {{"itme_id", itemID}});
}

void GameDataSDKBase::OnLevelStart(const std::string& levelID) {
    CustomEvent("LevelStart", {{"level", levelID}});
}

void GameDataSDKBase::OnLevelCompleted(const std::string& levelID, int score) {
    CustomEvent("LevelStart", {{"level", levelID}, {"score", score}});
}

// Keeps the order of the arguments and does not merge equal keys. An empty list gives empty
// parameters.
KitParameters GameDataSDKBase::GetEventArgsDictionary(const EventArgList& args) const {
    KitParameters parameters;
    for (const EventArgs& arg : args) {
        // Without a key the value is dropped too: of {"level", 3} and {"", 5} only the first is
        // left.
        if (!arg.m_evtKey.empty())
            parameters.emplace_back(arg.m_evtKey, arg.m_evtValue);
    }
    return parameters;
}

// Buyer "10001" at timestamp 500 with a draw of 42 gives "10001-500-42".
std::string GameDataSDKBase::OrderIDFor(const std::string& buyer) {
    return Format("{0}-{1}-{2}", buyer, Utility::GetTimeStamp(), Random::Range(0, 100));
}

} // namespace game
