#pragma once

#include "foundation/Singleton.h"
#include "foundation/timers/Timer.h"

#include <memory>

namespace game {

/// Whoever a timer ends with: an engine object, a shared plain object, or a singleton, which never ends.
class TimerOwner {
public:
    TimerOwner(Object* object) : m_object(object) {}
    template <class T>
    TimerOwner(Ref<T> object) : m_object(object) {}
    template <class T>
    TimerOwner(const std::shared_ptr<T>& object) : m_plainObject(object) {}
    template <class T>
    TimerOwner(Singleton<T>* singleton) : m_livesForTheRun(singleton != nullptr) {}

    bool IsAlive() const { return m_livesForTheRun || m_object || !m_plainObject.expired(); }

private:
    Ref<Object> m_object;
    std::weak_ptr<const void> m_plainObject;
    bool m_livesForTheRun = false;
};

/// Runs timers while one of it is in a scene and the application is not paused. A timer is known by its action:
/// `TimersManager::SetTimer(this, 10, {this, &Bomb::Explode})`.
class TimersManager : public Component {
public:
    /// Replaces an older timer of the same action. Ignored without an owner, an action or a positive interval.
    static void SetTimer(const TimerOwner& owner, Timer timer);
    static void SetTimer(const TimerOwner& owner, float interval, uint32_t loopsCount, TimerAction action);
    static void SetTimer(const TimerOwner& owner, float interval, TimerAction action);
    static void SetLoopableTimer(const TimerOwner& owner, float interval, TimerAction action);
    /// Registers authored timers, beside any older ones of the same actions.
    static void AddTimers(const TimerOwner& owner, std::vector<Timer> timers);
    static void ClearTimer(const TimerAction& action);
    /// Null when the action has no timer.
    static std::shared_ptr<Timer> GetTimerByName(const TimerAction& action);

    // The timer's own answer; without a timer, the value given here.
    static float Interval(const TimerAction& action) { return Ask(action, &Timer::Interval, 0.f); }
    static uint32_t LoopsCount(const TimerAction& action) { return Ask(action, &Timer::LoopsCount, 0u); }
    static uint32_t CurrentLoopsCount(const TimerAction& action) { return Ask(action, &Timer::CurrentLoopsCount, 0u); }
    static uint32_t RemainingLoopsCount(const TimerAction& action) {
        return Ask(action, &Timer::RemainingLoopsCount, 0u);
    }
    static float RemainingTime(const TimerAction& action) { return Ask(action, &Timer::RemainingTime, -1.f); }
    static float ElapsedTime(const TimerAction& action) { return Ask(action, &Timer::ElapsedTime, -1.f); }
    static float CurrentCycleElapsedTime(const TimerAction& action) {
        return Ask(action, &Timer::CurrentCycleElapsedTime, -1.f);
    }
    static float CurrentCycleRemainingTime(const TimerAction& action) {
        return Ask(action, &Timer::CurrentCycleRemainingTime, -1.f);
    }
    static float Duration(const TimerAction& action) { return Ask(action, &Timer::Duration, 0.f); }
    static bool IsTimerPaused(const TimerAction& action) { return Ask(action, &Timer::IsPaused, false); }
    static bool IsTimerActive(const TimerAction& action) { return GetTimerByName(action) != nullptr; }
    static void SetPaused(const TimerAction& action, bool paused);

    void CreationStep() override;
    void FrameStep() override;
    void PauseNotice(bool paused) override;

private:
    template <class T>
    static T Ask(const TimerAction& action, T (Timer::*query)() const, T withoutTimer) {
        const std::shared_ptr<Timer> timer = GetTimerByName(action);
        return timer ? (*timer.*query)() : withoutTimer;
    }
};

} // namespace game
