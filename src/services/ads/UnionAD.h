#pragma once

#include "services/ads/ADPlatformBase.h"
#include "services/ads/UnionADDataBase.h"

namespace game {

/// The Union network, which shows rewarded videos only. It asks for the first one as soon as it is made.
class UnionAD final : public ADPlatformBase {
public:
    explicit UnionAD(std::shared_ptr<IAdLoader> adNative = IAdLoader::OfPlatform());

    void Init() {}
    void InitRewardVideoAd();
    void InitFullScreenAD();
    bool CanShowAD(AdType adType) override;
    void ShowAD(AdType adType) override;
    void DisposeAds();

private:
    std::shared_ptr<IAdLoader> m_adNative;
    std::shared_ptr<UnionADDataBase> m_fullScreenAdData;
    std::shared_ptr<UnionADDataBase> m_videoAdData;
    int m_screenWidth;
    int m_screenHeight;
};

} // namespace game
