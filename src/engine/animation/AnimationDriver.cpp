/*
 * Steps the listed animation drivers in turn, then the tweens. A driver joins the list when first
 * enabled and stays on it while disabled, when it is merely passed over; it is dropped once its
 * reference is empty.
 */
#include "engine/animation/AnimationDriver.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

std::vector<Ref<AnimationDriver>>& Drivers() {
    static std::vector<Ref<AnimationDriver>> drivers;
    return drivers;
}

} // namespace

void AnimationDriver::AdvanceAll() {
    std::vector<Ref<AnimationDriver>>& drivers = Drivers();
    std::erase_if(drivers, [](Ref<AnimationDriver> driver) { return !driver; });
    // What an event creates is posed in this same frame, so the list may grow on the way.
    for (size_t i = 0; i < drivers.size(); ++i) {
        AnimationDriver* driver = drivers[i].Get();
        if (driver && driver->IsActiveAndEnabled())
            Guarded([&] { driver->Advance(Time::Delta()); });
    }
    Tween::AdvanceAll(Time::Delta());
}

void AnimationDriver::EnableStep() {
    if (!std::exchange(m_isListed, true))
        Drivers().emplace_back(this);
}

void AnimationDriver::SendEvents() {
    // The list is emptied before anyone is told, so events that a receiver causes wait for the
    // next call and do not disturb this loop. A receiver may also destroy the driver, hence the
    // check before each event.
    for (const AnimationEvent& event : std::exchange(m_passedEvents, {})) {
        if (!IsAlive())
            return;
        SendAnimationEvent(Owner(), event);
    }
}

void SendAnimationEvent(GameObject& object, const AnimationEvent& event) {
    object.ForEachComponent<AnimationEventReceiver>(
        [&](AnimationEventReceiver& receiver) { Guarded([&] { receiver.OnAnimationEvent(event); }); });
}

} // namespace engine
