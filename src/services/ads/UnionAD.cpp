/*
 * Runs the network's ad slots, each made with its id and then given the loader and the screen
 * size. Only the rewarded slot answers `CanShowAD` and `ShowAD`; after `DisposeAds` nothing is
 * shown until that slot is made again.
 */
#include "services/ads/UnionAD.h"

#include "engine/render/Screen.h"
#include "foundation/logging/Debugger.h"
#include "services/ads/FullScreenVideoAdData.h"
#include "services/ads/RewardVideoAdData.h"

namespace game {

UnionAD::UnionAD(std::shared_ptr<IAdLoader> adNative)
    : ADPlatformBase(ADPlatform::Union), m_adNative(std::move(adNative)), m_screenWidth(Screen::Width()),
      m_screenHeight(Screen::Height()) {
    Debugger::LogDebug("添加广告SDK：Union");
    InitRewardVideoAd();
}

void UnionAD::InitRewardVideoAd() {
    m_videoAdData = std::make_shared<RewardVideoAdData>(m_platfromData.m_rewardAdID);
    m_videoAdData->Init(m_adNative, m_screenWidth, m_screenHeight);
}

void UnionAD::InitFullScreenAD() {
    m_fullScreenAdData = std::make_shared<FullScreenVideoAdData>(m_platfromData.m_interstitialAdID);
    m_fullScreenAdData->Init(m_adNative, m_screenWidth, m_screenHeight);
}

bool UnionAD::CanShowAD(AdType adType) {
    if (adType != AdType::Rewarded || !m_videoAdData)
        return false;
    if (m_videoAdData->CanShowAD())
        return true;
    // Asking also retries: this request may let a later call succeed. It is refused while a video
    // is loaded but not yet cached.
    m_videoAdData->LoadAD();
    return false;
}

void UnionAD::ShowAD(AdType adType) {
    if (adType == AdType::Rewarded && m_videoAdData)
        m_videoAdData->ShowAD();
}

void UnionAD::DisposeAds() {
    // Both members are emptied before any `Dispose` runs, so callbacks find no slot to use.
    for (const auto& slot : {std::exchange(m_videoAdData, nullptr), std::exchange(m_fullScreenAdData, nullptr)}) {
        if (slot)
            slot->Dispose();
    }
}

} // namespace game
