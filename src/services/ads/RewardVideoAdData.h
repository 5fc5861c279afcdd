#pragma once

#include "services/ads/UnionADDataBase.h"

namespace game {

/// Turns the kit's calls about a rewarded video into those of its slot.
class RewardVideoAdListener final : public IRewardVideoLoadListener,
                                    public IVideoAdWatcher,
                                    public std::enable_shared_from_this<RewardVideoAdListener> {
public:
    void OnError(int code, const std::string& message) override;
    void OnRewardVideoAdLoad(const SharedVideoAd& ad) override;
    void OnRewardVideoCached() override;
    void OnAdClose() override;
    void OnVideoComplete() override { m_canReceivedReward = true; }
    void OnExpressRewardVideoAdLoad(const SharedVideoAd& ad) override;

    std::function<void()> m_onRewardAdError;
    std::function<void(const SharedVideoAd&)> m_onRewardAdLoaded;
    std::function<void()> m_onRewardAdCache;
    std::function<void(bool watched)> m_onRewardAdClose;

private:
    bool m_canReceivedReward = false; ///< This video has played to its end.
};

/// The slot for rewarded videos. It raises `Advertise_Finished` when one is closed or cannot be loaded.
class RewardVideoAdData final : public UnionADDataBase {
public:
    explicit RewardVideoAdData(std::string adSlotAd);

    bool CanShowAD() const override;
    void CreateADSlot() override { DescribeSlot("视频广告ID为空"); }
    void LoadAD() override;
    void ShowAD() override;
    void Dispose() override;

private:
    void OnRewardVideoLoaded(const SharedVideoAd& ad);
    void OnRewardVideoCache() { m_rewardVideoCached = m_rewardVideo != nullptr; }
    void OnRewardError();
    void OnRewardAdClose(bool result);

    SharedVideoAd m_rewardVideo;
    bool m_rewardVideoCached = false; ///< The loaded video is on the device.
    std::shared_ptr<RewardVideoAdListener> m_listener = std::make_shared<RewardVideoAdListener>();
};

} // namespace game
