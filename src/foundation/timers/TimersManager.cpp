/*
 * Timers of the whole program sit in one registry, which the static calls fill and the component
 * held in m_instance advances once a frame. An entry is a timer with its owner. Clearing only
 * empties the entry's pointer, and FrameStep erases ended entries after its loop, so actions may
 * set or clear timers while that loop runs.
 */
#include "foundation/timers/TimersManager.h"

namespace game {
namespace {

struct Registration {
    TimerOwner owner;
    std::shared_ptr<Timer> timer; ///< Null once cleared; the entry goes at the end of the next update.

    bool IsOver() const { return !timer || !owner.IsAlive() || timer->ShouldClear(); }
};

struct Registry {
    Ref<TimersManager> m_instance;
    std::vector<Registration> m_Timers;
    bool m_bPaused = false;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

bool CanRun(const TimerOwner& owner, const Timer& timer) {
    return owner.IsAlive() && timer.Interval() > 0 && timer.LoopsCount() != 0;
}

void Register(const TimerOwner& owner, Timer timer) {
    TheRegistry().m_Timers.push_back({owner, std::make_shared<Timer>(std::move(timer))});
}

// Cleared entries are skipped, and the oldest match wins where AddTimers has left several of one
// action. The pointer leads into the vector, so it must not be kept across a Register.
Registration* FindRegistration(const TimerAction& action) {
    for (Registration& registration : TheRegistry().m_Timers) {
        if (action && registration.timer && registration.timer->Delegate() == action)
            return &registration;
    }
    return nullptr;
}

} // namespace

void TimersManager::SetTimer(const TimerOwner& owner, Timer timer) {
    // Checked before the older timer is cleared, so a rejected call, say with interval 0 or no
    // loops, leaves that one running.
    if (!timer.Delegate() || !CanRun(owner, timer))
        return;
    ClearTimer(timer.Delegate());
    Register(owner, std::move(timer));
}

void TimersManager::SetTimer(const TimerOwner& owner, float interval, uint32_t loopsCount, TimerAction action) {
    SetTimer(owner, Timer(interval, loopsCount, action));
}

void TimersManager::SetTimer(const TimerOwner& owner, float interval, TimerAction action) {
    SetTimer(owner, interval, 1, action);
}

void TimersManager::SetLoopableTimer(const TimerOwner& owner, float interval, TimerAction action) {
    SetTimer(owner, interval, Timer::INFINITE, action);
}

void TimersManager::AddTimers(const TimerOwner& owner, std::vector<Timer> timers) {
    for (Timer& timer : timers) {
        if (!CanRun(owner, timer))
            continue;
        timer.UpdateActionFromEvent();
        Register(owner, std::move(timer));
    }
}

void TimersManager::ClearTimer(const TimerAction& action) {
    if (Registration* registration = FindRegistration(action))
        registration->timer.reset();
}

std::shared_ptr<Timer> TimersManager::GetTimerByName(const TimerAction& action) {
    const Registration* registration = FindRegistration(action);
    return registration ? registration->timer : nullptr;
}

void TimersManager::SetPaused(const TimerAction& action, bool paused) {
    if (const std::shared_ptr<Timer> timer = GetTimerByName(action))
        timer->SetPaused(paused);
}

void TimersManager::CreationStep() {
    if (TheRegistry().m_instance)
        Destroy(this);
    else
        TheRegistry().m_instance = this;
}

void TimersManager::FrameStep() {
    Registry& registry = TheRegistry();
    // A second component, which CreationStep sends to Destroy, must not advance the timers twice
    // in a frame.
    if (registry.m_bPaused || registry.m_instance.Get() != this)
        return;
    // Timers that the actions register lie beyond this count and wait for the next frame.
    const size_t count = registry.m_Timers.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, because an action may register a timer and so move the vector's storage, or
        // clear its own timer while that is still running.
        const Registration registration = registry.m_Timers[i];
        // Asked right before each update, so a timer that an earlier action cleared in this frame
        // no longer runs.
        if (!registration.IsOver())
            Guarded([&] { registration.timer->UpdateTimer(); });
    }
    std::erase_if(registry.m_Timers, std::mem_fn(&Registration::IsOver));
}

void TimersManager::PauseNotice(bool paused) {
    TheRegistry().m_bPaused = paused;
}

} // namespace game
