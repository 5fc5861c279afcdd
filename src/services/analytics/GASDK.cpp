/*
 * Sorts game events into the service's progression, resource, rewarded-video and design events.
 * Upgrades and rewards share `ReportFlow`, as spending and earning, while level-ups go through
 * `CustomEvent`, which packs arguments into event names.
 */
#include "services/analytics/GASDK.h"

#include "foundation/logging/Debugger.h"
#include "player/ObjItem.h"

#include <algorithm>
#include <climits>

namespace game {

using enum IProgressAnalytics::EAdAction;
using enum IProgressAnalytics::EFlow;
using enum IProgressAnalytics::EProgression;

void GASDK::Init() {
    Debugger::LogDebug("GASDK Init");
    m_service.Start();
}

void GASDK::OnLevelUp(int level) {
    // Level 5 is sent as the design event `Player:LevelUp:Level_5`.
    CustomEvent("Player", {{"LevelUp", Format("Level_{0}", level)}});
}

void GASDK::OnAdBegin(const std::string& adScene, const std::string&, const std::string& adSDKName) {
    // The service takes the network before the scene, the reverse of this method's order. The
    // reason is not sent.
    m_service.RewardedVideo(Show, adSDKName, adScene);
}

void GASDK::OnAdFinished(const std::string& adScene, const std::string& adSDKName) {
    m_service.RewardedVideo(RewardReceived, adSDKName, adScene);
}

void GASDK::OnAdFailed(const std::string& adScene, const std::string&, const std::string& adSDKName) {
    m_service.RewardedVideo(FailedShow, adSDKName, adScene);
}

void GASDK::OnAdClick(const std::string& adScene, const std::string& sdkName) {
    m_service.RewardedVideo(Clicked, sdkName, adScene);
}

void GASDK::OnUpgrade(const std::string& upgradeItem, const ObjItem& spendItem) {
    ReportFlow(Sink, spendItem, "Upgrade", upgradeItem);
}

void GASDK::OnRecieveReward(const ObjItem& reward, const std::string& reason) {
    ReportFlow(Source, reward, "Reward", reason);
}

void GASDK::OnLevelStart(const std::string& levelID) {
    // Completion uses the same `Level_` name, so that start and end match; only the end has a
    // score.
    m_service.Progression(Start, "Level_" + levelID, std::nullopt);
}

void GASDK::OnLevelCompleted(const std::string& levelID, int score) {
    m_service.Progression(Complete, "Level_" + levelID, score);
}

void GASDK::CustomEvent(const std::string& eventID, const EventArgList& args) {
    // Without arguments the loop below sends nothing, so the bare id is sent here.
    if (args.empty()) {
        m_service.Design(eventID, 1);
        Debugger::LogDebug("GASDK CustomEvent eventID = {0}", eventID);
    }
    for (const EventArgs& arg : args) {
        std::string eventName = eventID + ':' + arg.m_evtKey;
        // An empty value leaves the name at `id:key`, without a trailing colon.
        if (const std::string value = arg.ValueText(); !value.empty())
            eventName += ':' + value;
        m_service.Design(eventName, 1);
        Debugger::LogDebug("GASDK CustomEvent eventName = {0}", eventName);
    }
}

void GASDK::ReportFlow(IProgressAnalytics::EFlow flow, const ObjItem& item, const std::string& type,
                       const std::string& id) {
    const std::string currency = Format("{0}", static_cast<EItemId>(item.ItemID));
    // Converting a double outside the range of int is undefined, so the count is clamped first:
    // 3,000,000,000 becomes 2,147,483,647. The cast drops any fraction.
    m_service.Resource(flow, currency, static_cast<int>(std::clamp<double>(item.Count, INT_MIN, INT_MAX)), type, id);
}

} // namespace game
