#pragma once

#include "framework/events/GameEvent.h"
#include "services/ads/AdvertisingHepler.h"

namespace game {

/// How a network tells `Advertising` that an ad is over.
struct AdvertismentFinishedEvent final : EventRecord<AdvertismentFinishedEvent, GameEvent> {
    enum class AdState { Error = -1, NotReady, Succeed, Failed, Skipped };
    BOOST_DESCRIBE_NESTED_ENUM(AdState, Error, NotReady, Succeed, Failed, Skipped)

    AdvertismentFinishedEvent(AdState state, ADPlatform platform, std::string reason)
        : EventRecord(EEventType::Advertise_Finished), m_state(state), m_reason(std::move(reason)),
          m_platform(platform) {}

    static void Raise(AdState state, ADPlatform platform, std::string reason);

    bool IsSucceed() const { return m_state == AdState::Succeed; }

    AdState m_state;
    std::string m_reason;
    ADPlatform m_platform;
};

/// One ad network.
class ADPlatformBase {
public:
    explicit ADPlatformBase(ADPlatform platform);
    virtual ~ADPlatformBase() = default;

    virtual void ShowAD(AdType adType) = 0;
    /// A network that refuses may start to load an ad.
    virtual bool CanShowAD(AdType adType) = 0;
    ADPlatform Platform() const { return m_platfromData.m_platform; }

protected:
    AdPlatformData m_platfromData;
};

} // namespace game
