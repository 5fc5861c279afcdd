/*
 * Gives ad networks their common base: the platform data looked up at construction, and the event
 * that reports how an ad ended.
 */
#include "services/ads/ADPlatformBase.h"

#include "foundation/logging/Debugger.h"
#include "framework/events/EventManager.h"

namespace game {

void AdvertismentFinishedEvent::Raise(AdState state, ADPlatform platform, std::string reason) {
    GameSystem::EventMgr()->TriggerEvent(AdvertismentFinishedEvent(state, platform, std::move(reason)));
}

ADPlatformBase::ADPlatformBase(ADPlatform platform) : m_platfromData{platform} {
    // A platform without data is only logged; the object keeps its id, so Platform() still answers
    // correctly.
    if (const AdPlatformData* data = AdvertisingHepler::GetPlatformData(platform))
        m_platfromData = *data;
    else
        Debugger::LogError("没有填充平台信息：{0}", platform);
}

} // namespace game
