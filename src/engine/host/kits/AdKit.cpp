/*
 * Answers for the ad network on a device without ads: both kinds of load note the request in one
 * shared record and then report an error to the listener in the next frame.
 */
#include "engine/host/kits/AdKit.h"

#include "engine/host/HostMessages.h"

namespace engine {
namespace {

class DesktopAdLoader final : public IAdLoader {
public:
    void LoadRewardVideo(const AdSlotRequest& slot, std::weak_ptr<IRewardVideoLoadListener> listener) override {
        Refuse("LoadRewardVideo", slot, listener);
    }
    void LoadFullScreenVideo(const AdSlotRequest& slot, std::weak_ptr<IFullScreenVideoLoadListener> listener) override {
        Refuse("LoadFullScreenVideo", slot, listener);
    }

private:
    static constexpr int kNoAds = -1;

    template <class Listener>
    static void Refuse(std::string_view operation, const AdSlotRequest& slot, std::weak_ptr<Listener> listener) {
        DesktopAdRecord().Add(operation, {slot.userId, slot.width, slot.height});
        // Captures the weak pointer, so that a pending answer keeps no listener alive; one that is
        // gone by then is skipped.
        AnswerNextFrame([listener] {
            if (const auto waiting = listener.lock())
                waiting->OnError(kNoAds, "This device has no ads");
        });
    }
};

} // namespace

std::shared_ptr<IAdLoader> IAdLoader::OfPlatform() {
    return std::make_shared<DesktopAdLoader>();
}

KitRecord& DesktopAdRecord() {
    static KitRecord record;
    return record;
}

} // namespace engine
