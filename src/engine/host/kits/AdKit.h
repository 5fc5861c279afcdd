#pragma once

// The ad network's kit. It holds listeners weakly, and calls them on the main thread in a later frame than the call
// that they answer.

#include "engine/host/kits/KitRecord.h"

#include <memory>

namespace engine {

/// The place that an ad is to fill.
struct AdSlotRequest {
    std::string codeId;
    std::string userId;
    int width = 0;
    int height = 0;
    bool vertical = false;
    bool deepLinks = false;
};

/// Hears what happens while a video is on screen.
class IVideoAdWatcher {
public:
    virtual ~IVideoAdWatcher() = default;

    virtual void OnAdShow() {}
    virtual void OnAdVideoBarClick() {}
    virtual void OnAdClose() {}
    virtual void OnVideoComplete() {}
    virtual void OnVideoError() {}
    /// Only of a full-screen video.
    virtual void OnSkippedVideo() {}
    /// Only of a rewarded video.
    virtual void OnRewardVerify(bool /*rewardVerify*/, int /*rewardAmount*/, const std::string& /*rewardName*/) {}
};

/// A loaded video, which can be shown once.
class IVideoAd {
public:
    virtual ~IVideoAd() = default;

    virtual void SetWatcher(std::weak_ptr<IVideoAdWatcher> watcher) = 0;
    virtual void Show() = 0;
    virtual void Dispose() = 0;
};

using SharedVideoAd = std::shared_ptr<IVideoAd>;

/// Hears how the load of a rewarded video goes: an error, or the ad and then that its video is on the device.
class IRewardVideoLoadListener {
public:
    virtual ~IRewardVideoLoadListener() = default;

    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(const SharedVideoAd& ad) = 0;
    virtual void OnRewardVideoCached() = 0;
    /// An ad that the network lays out itself.
    virtual void OnExpressRewardVideoAdLoad(const SharedVideoAd& ad) = 0;
};

/// The same for a full-screen video.
class IFullScreenVideoLoadListener {
public:
    virtual ~IFullScreenVideoLoadListener() = default;

    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnFullScreenVideoAdLoad(const SharedVideoAd& ad) = 0;
    virtual void OnFullScreenVideoCached() = 0;
    virtual void OnExpressFullScreenVideoAdLoad(const SharedVideoAd& ad) = 0;
};

class IAdLoader {
public:
    virtual ~IAdLoader() = default;
    /// The desktop's has no ads, and answers each load with an error.
    static std::shared_ptr<IAdLoader> OfPlatform();

    virtual void LoadRewardVideo(const AdSlotRequest& slot, std::weak_ptr<IRewardVideoLoadListener> listener) = 0;
    virtual void LoadFullScreenVideo(const AdSlotRequest& slot,
                                     std::weak_ptr<IFullScreenVideoLoadListener> listener) = 0;
};

/// What the desktop's loader was asked for. Slot ids are not kept.
KitRecord& DesktopAdRecord();

} // namespace engine
