/*
 * Loads a full-screen video and shows it on request. The constructor ties the listener's callbacks
 * to the slot; a load then hands over the video, and a later cached call makes `CanShowAD` true.
 * Errors and express ads are only logged.
 */
#include "services/ads/FullScreenVideoAdData.h"

#include "foundation/logging/Debugger.h"
#include "framework/helpers/Callbacks.h"

namespace game {

void FullScreenVideoAdListener::OnError(int code, const std::string& message) {
    Debugger::LogError("OnFullScreenError: ErrorCode : {0}  Message: {1}", code, message);
}

void FullScreenVideoAdListener::OnFullScreenVideoAdLoad(const SharedVideoAd& ad) {
    // The ad gets a weak pointer, so watching it does not keep the listener alive.
    if (ad)
        ad->SetWatcher(weak_from_this());
    CallIfSet(m_onAdLoad, ad);
}

void FullScreenVideoAdListener::OnFullScreenVideoCached() {
    CallIfSet(m_onAdCached);
}

void FullScreenVideoAdListener::OnExpressFullScreenVideoAdLoad(const SharedVideoAd&) {
    Debugger::LogError("Union OnExpressFullScreenVideoAdLoad");
}

FullScreenVideoAdData::FullScreenVideoAdData(std::string adSlotID) : UnionADDataBase(std::move(adSlotID)) {
    m_listener->m_onAdLoad = [this](const SharedVideoAd& ad) { OnAdLoad(ad); };
    m_listener->m_onAdCached = [this] { OnAdCached(); };
}

void FullScreenVideoAdData::LoadAD() {
    if (!CanLoad(m_fullScreenVideoAd))
        return;
    // Cleared before the request, so that an answer during the call is not overwritten.
    m_isAdCached = false;
    m_adNative->LoadFullScreenVideo(*m_adSlot, m_listener);
}

void FullScreenVideoAdData::ShowAD() {
    if (m_fullScreenVideoAd)
        m_fullScreenVideoAd->Show();
}

} // namespace game
