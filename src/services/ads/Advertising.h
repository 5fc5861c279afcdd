#pragma once

#include "foundation/VessaSingleton.h"
#include "framework/events/SysEventData.h"
#include "services/ads/ADPlatformBase.h"

namespace game {

/// Shows an ad from the first network that has one ready.
///
/// The game as it ships neither registers a network nor calls `Init`, so no request is answered. Doing both turns
/// the ads on.
class Advertising : public VessaSingleton<Advertising> {
public:
    /// Receives whether the video was watched to its end.
    using Callback = std::function<void(bool)>;

    void Init() { AddEventListener(); }
    void AddEventListener() { AddListeners(Listeners(), Owner()); }
    /// `onAdFinished` is called at most once, and not at all when another request comes first.
    /// With no network registered, the ad counts as watched.
    void ShowAD(AdScene adScene, Callback onAdFinished, const std::string& reason);
    bool OnAdFinished(const IEvent& evt);

    void DestructionStep() override { DetachListeners(Listeners()); }

    std::vector<std::shared_ptr<ADPlatformBase>> m_adInstances; ///< The first is asked first.

private:
    EventMap Listeners() { return {{EEventType::Advertise_Finished, {this, &Advertising::OnAdFinished}}}; }

    AdScene m_curAdScene = AdScene::None;
    Callback m_onAdFinished;
};

} // namespace game
