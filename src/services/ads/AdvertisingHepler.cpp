#include "services/ads/AdvertisingHepler.h"

#include "foundation/Deployment.h"

namespace game {
namespace {

const std::vector<AdPlatformData>& SDKDatas() {
    const Deployment& ids = Deployment::Get();
    static const std::vector<AdPlatformData> networks{
        {ADPlatform::Union, ids.unionAppId, ids.unionRewardId},
        {ADPlatform::Applovin},
        {ADPlatform::Yomob, ids.yomobAppId, ids.yomobRewardId, ids.yomobInterstitialId},
        {ADPlatform::Union}, // Never found: the first Union entry, which has the ids, comes before it.
        {ADPlatform::Hippo},
        {ADPlatform::Vessa, ids.vessaGameId}};
    return networks;
}

} // namespace

AdType AdvertisingHepler::GetAdType(AdScene adScene) {
    return adScene == AdScene::InterstitialAd ? AdType::Interstitial : AdType::Rewarded;
}

const AdPlatformData* AdvertisingHepler::GetPlatformData(ADPlatform platform) {
    const auto found = std::ranges::find(SDKDatas(), platform, &AdPlatformData::m_platform);
    return found == SDKDatas().end() ? nullptr : &*found;
}

} // namespace game
