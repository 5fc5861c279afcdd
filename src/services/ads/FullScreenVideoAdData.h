#pragma once

#include "services/ads/UnionADDataBase.h"

namespace game {

/// Turns the kit's calls about a full-screen video into those of its slot.
class FullScreenVideoAdListener final : public IFullScreenVideoLoadListener,
                                        public IVideoAdWatcher,
                                        public std::enable_shared_from_this<FullScreenVideoAdListener> {
public:
    void OnError(int code, const std::string& message) override;
    void OnFullScreenVideoAdLoad(const SharedVideoAd& ad) override;
    void OnFullScreenVideoCached() override;
    void OnExpressFullScreenVideoAdLoad(const SharedVideoAd& ad) override;

    std::function<void()> m_onAdCached;
    std::function<void(const SharedVideoAd&)> m_onAdLoad;
};

/// The slot for full-screen videos. They pay nothing, so it never raises `Advertise_Finished`.
class FullScreenVideoAdData final : public UnionADDataBase {
public:
    explicit FullScreenVideoAdData(std::string adSlotID);

    bool CanShowAD() const override { return m_fullScreenVideoAd && m_isAdCached; }
    void CreateADSlot() override { DescribeSlot("全屏广告ID为空"); }
    void LoadAD() override;
    void ShowAD() override;

private:
    void OnAdLoad(const SharedVideoAd& ad) { m_fullScreenVideoAd = ad; }
    void OnAdCached() { m_isAdCached = true; }

    SharedVideoAd m_fullScreenVideoAd;
    std::shared_ptr<FullScreenVideoAdListener> m_listener = std::make_shared<FullScreenVideoAdListener>();
};

} // namespace game
