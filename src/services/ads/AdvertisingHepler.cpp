#include "services/ads/AdvertisingHepler.h"

#include "foundation/Deployment.h"

#include <map>

namespace game {
namespace {

/// What each scene shows. A scene that is not listed shows a rewarded video.
const std::map<AdScene, AdType>& SceneAdType() {
    static const std::map<AdScene, AdType> types{{AdScene::RewardAd, AdType::Rewarded},
                                                 {AdScene::InterstitialAd, AdType::Interstitial},
                                                 {AdScene::Vessa_Ad, AdType::Rewarded},
                                                 {AdScene::OfflineReward, AdType::Rewarded}};
    return types;
}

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
    const auto type = SceneAdType().find(adScene);
    return type == SceneAdType().end() ? AdType::Rewarded : type->second;
}

const AdPlatformData* AdvertisingHepler::GetPlatformData(ADPlatform platform) {
    const auto found = std::ranges::find(SDKDatas(), platform, &AdPlatformData::m_platform);
    return found == SDKDatas().end() ? nullptr : &*found;
}

} // namespace game
