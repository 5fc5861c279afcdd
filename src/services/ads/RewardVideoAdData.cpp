/*
 * Loads, shows and replaces rewarded videos, and announces how they ended. The kit's calls reach
 * the listener, which remembers whether the video completed and passes load, cache, close and
 * error on to the slot. A close raises `Advertise_Finished` and then asks for the next video, so
 * the slot refills itself.
 */
#include "services/ads/RewardVideoAdData.h"

#include "foundation/logging/Debugger.h"
#include "framework/helpers/Callbacks.h"
#include "services/ads/ADPlatformBase.h"

namespace game {

using AdState = AdvertismentFinishedEvent::AdState;

void RewardVideoAdListener::OnError(int code, const std::string& message) {
    Debugger::LogError("OnRewardError  code：{0}\tmessage：{1}", code, message);
    CallIfSet(m_onRewardAdError);
}

void RewardVideoAdListener::OnRewardVideoAdLoad(const SharedVideoAd& ad) {
    Log::Info("OnRewardVideoAdLoad");
    // A new video starts unwatched, whatever happened to the one before.
    m_canReceivedReward = false;
    if (ad)
        ad->SetWatcher(weak_from_this());
    Log::Info("CallBack When Load Ad");
    CallIfSet(m_onRewardAdLoaded, ad);
}

void RewardVideoAdListener::OnRewardVideoCached() {
    Log::Info("OnRewardVideoCached");
    CallIfSet(m_onRewardAdCache);
}

void RewardVideoAdListener::OnAdClose() {
    // Reads and clears the flag in one step: completing and then closing reports true, and a
    // second close without another completion reports false.
    CallIfSet(m_onRewardAdClose, std::exchange(m_canReceivedReward, false));
}

void RewardVideoAdListener::OnExpressRewardVideoAdLoad(const SharedVideoAd&) {
    Debugger::LogError("Union OnExpressRewardVideoAdLoad");
}

RewardVideoAdData::RewardVideoAdData(std::string adSlotAd) : UnionADDataBase(std::move(adSlotAd)) {
    m_listener->m_onRewardAdClose = [this](bool watched) { OnRewardAdClose(watched); };
    m_listener->m_onRewardAdLoaded = [this](const SharedVideoAd& ad) { OnRewardVideoLoaded(ad); };
    m_listener->m_onRewardAdCache = [this] { OnRewardVideoCache(); };
    m_listener->m_onRewardAdError = [this] { OnRewardError(); };
}

bool RewardVideoAdData::CanShowAD() const {
    if (!m_rewardVideo)
        Debugger::LogError("Union广告未创建");
    else if (!m_rewardVideoCached)
        Debugger::LogError("Union广告缓存未完成");
    return m_rewardVideo && m_rewardVideoCached;
}

void RewardVideoAdData::LoadAD() {
    if (!CanLoad(m_rewardVideo))
        return;
    Debugger::LogError("加载Union视频广告");
    m_rewardVideoCached = false;
    m_adNative->LoadRewardVideo(*m_adSlot, m_listener);
}

void RewardVideoAdData::ShowAD() {
    // The local copy keeps the video alive if closing it during `Show` empties the member.
    if (const SharedVideoAd video = m_rewardVideo) {
        Debugger::LogWarning("播放奖励视频广告");
        video->Show();
    }
}

void RewardVideoAdData::Dispose() {
    // The member is emptied first, so a callback during the video's `Dispose` finds no video here.
    if (const SharedVideoAd video = std::exchange(m_rewardVideo, nullptr))
        video->Dispose();
}

void RewardVideoAdData::OnRewardVideoLoaded(const SharedVideoAd& ad) {
    m_rewardVideo = ad;
    Debugger::LogDebug("OnRewardVideoLoaded() rewardVideo is Null?{0}", ad == nullptr);
}

void RewardVideoAdData::OnRewardError() {
    // With the video gone, `CanLoad` no longer refuses, so the next `UnionAD::CanShowAD` can ask
    // for another.
    m_rewardVideo.reset();
    AdvertismentFinishedEvent::Raise(AdState::Error, ADPlatform::Union, "union_ad_error");
}

void RewardVideoAdData::OnRewardAdClose(bool result) {
    // A listener may dispose of this slot, or ask for another ad, which must not be the one that was just closed.
    const auto self = weak_from_this().lock();
    // Empties the member, since `LoadAD` refuses while a video is held, yet keeps the closed video
    // alive until this method returns.
    const SharedVideoAd closed = std::exchange(m_rewardVideo, nullptr);
    AdvertismentFinishedEvent::Raise(result ? AdState::Succeed : AdState::Skipped, ADPlatform::Union,
                                     result ? "" : "union_ad_skipped");
    LoadAD();
}

} // namespace game
