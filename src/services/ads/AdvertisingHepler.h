#pragma once

#include <boost/describe/enum.hpp>

#include <string>

namespace game {

/// Where an ad is asked for.
enum class AdScene { None, RewardAd, InterstitialAd, Vessa_Ad, OfflineReward };
BOOST_DESCRIBE_ENUM(AdScene, None, RewardAd, InterstitialAd, Vessa_Ad, OfflineReward)

enum class AdType { Rewarded, Interstitial, Banner };

/// The ad networks.
enum class ADPlatform { None, Vessa, Yomob, Union, Applovin, Hippo };
BOOST_DESCRIBE_ENUM(ADPlatform, None, Vessa, Yomob, Union, Applovin, Hippo)

/// The game's ids at one network.
struct AdPlatformData {
    ADPlatform m_platform = ADPlatform::None;
    std::string m_appID;
    std::string m_rewardAdID;
    std::string m_interstitialAdID;
};

namespace AdvertisingHepler {

AdType GetAdType(AdScene adScene);
/// Null for a network that the game has no entry for.
const AdPlatformData* GetPlatformData(ADPlatform platform);

} // namespace AdvertisingHepler

} // namespace game
