/*
 * Shows an ad for a scene on the first network that is ready, and reports the outcome to analytics
 * and to the caller. ShowAD keeps the callback and scene until an AdvertismentFinishedEvent
 * reaches OnAdFinished. Requests that no network can take raise the same event, so they end by the
 * same path.
 */
#include "services/ads/Advertising.h"

#include "foundation/logging/Debugger.h"
#include "framework/helpers/Callbacks.h"
#include "services/analytics/GameDataManager.h"
#include "services/login/config/ConfigText.h"

namespace game {
namespace {

using AdState = AdvertismentFinishedEvent::AdState;

std::string ReportedName(ADPlatform platform) {
    return ConfigText::Lowered(EnumName(platform));
}

} // namespace

void Advertising::ShowAD(AdScene adScene, Callback onAdFinished, const std::string& reason) {
    Debugger::Log("ShowAd  in Scene {0}  For Reason: {1}", adScene, reason);
    // Stored before any event is raised, because OnAdFinished reads both. One request is held at a
    // time.
    m_onAdFinished = std::move(onAdFinished);
    m_curAdScene = adScene;
    // With no networks at all the ad counts as watched, and the callback gets true.
    if (m_adInstances.empty())
        return AdvertismentFinishedEvent::Raise(AdState::Succeed, ADPlatform::None, "no_ad_instance");

    const AdType type = AdvertisingHepler::GetAdType(adScene);
    // List order is the priority. The search stops at the first ready network, so later ones are
    // not asked and do not start loading.
    const auto ready =
        std::ranges::find_if(m_adInstances, [type](auto& each) { return each && each->CanShowAD(type); });
    if (ready == m_adInstances.end())
        return AdvertismentFinishedEvent::Raise(AdState::NotReady, ADPlatform::None, "no_ready_ad");

    const std::shared_ptr<ADPlatformBase> network = *ready;
    network->ShowAD(type);
    GameDataManager::Instance().AdBegin(EnumName(adScene), reason, ReportedName(network->Platform()));
}

bool Advertising::OnAdFinished(const IEvent& evt) {
    const auto& outcome = evt.As<AdvertismentFinishedEvent>();
    Debugger::Log("Ad Finished!!!  ad state = {0}", outcome.m_state);
    if (outcome.m_state == AdState::NotReady)
        Debugger::LogError("广告未准备好");

    GameDataManager& reports = GameDataManager::Instance();
    if (outcome.IsSucceed())
        reports.AdFinished(EnumName(m_curAdScene), ReportedName(outcome.m_platform));
    else
        reports.AdFailed(EnumName(m_curAdScene), outcome.m_reason, ReportedName(outcome.m_platform));
    // Taken first, because it may ask for the next ad.
    CallIfSet(std::exchange(m_onAdFinished, nullptr), outcome.IsSucceed());
    return false;
}

} // namespace game
