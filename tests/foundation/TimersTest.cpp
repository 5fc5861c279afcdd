/*
 * Drives TimersManager through engine frames and checks what it calls, when, and what it reports.
 * A timer is found again by its TimerAction, the pair of object and method, so queries need no
 * handle. The fixture creates the manager and an owner, a test sets timers, and RunSixteenths
 * advances the clock. A sixteenth of a second is exact in binary, so sums of frames can be
 * compared with plain equality.
 */
#include "engine/Engine.h"
#include "foundation/timers/TimersManager.h"
#include "framework/animation/Animator_Trigger.h"
#include "support/EngineTest.h"

namespace game {
namespace {

struct Bell {
    int rings = 0;
    void Ring() { ++rings; }
    void Crack() { throw std::runtime_error("cracked"); }
    // Sets a timer for the very action that is running, so the manager must cope with its timers
    // changing during a call.
    void RingAndSetAgain() {
        Ring();
        TimersManager::SetTimer(GameObject::Find("Owner"), 0.01f, {this, &Bell::RingAndSetAgain});
    }
};

class Timers : public support::EngineTest {
protected:
    Timers() { GameObject::Create("Timers")->AddComponent<TimersManager>(); }

    static void RunSixteenths(int count) {
        while (count-- > 0)
            Engine::RunFrame(1.0 / 16);
    }

    Ref<GameObject> owner = GameObject::Create("Owner");
    Bell bell;
    TimerAction ring{&bell, &Bell::Ring};
};

TEST_F(Timers, StillRingWhenTheTimeLandsExactlyOnTheEnd) {
    TimersManager::SetTimer(owner, 0.25f, ring);
    // Four sixteenths are exactly 0.25, so 0 is left but nothing has rung. The call comes in the
    // fifth frame, which also ends the timer.
    RunSixteenths(4);
    EXPECT_EQ(TimersManager::RemainingTime(ring), 0);
    EXPECT_EQ(bell.rings, 0);
    RunSixteenths(1);
    EXPECT_EQ(bell.rings, 1);
    EXPECT_FALSE(TimersManager::IsTimerActive(ring));
    EXPECT_EQ(TimersManager::ElapsedTime(ring), -1);
}

TEST_F(Timers, MakeEveryCallThatALongFrameLeftOwing) {
    TimersManager::SetTimer(owner, 0.01f, 3, ring);
    // One frame of 0.0625 s spans the ends at 0.01, 0.02 and 0.03 s, yet makes one call. The two
    // still owed follow in the next frames, and the fourth adds none.
    for (const int rings : {1, 2, 3, 3}) {
        RunSixteenths(1);
        EXPECT_EQ(bell.rings, rings);
    }
}

TEST_F(Timers, ReplaceTheOlderTimerOfAnActionEvenFromWithinIt) {
    TimersManager::SetTimer(owner, 0.01f, ring);
    TimersManager::SetLoopableTimer(owner, 100, ring);
    TimersManager::SetTimer(owner, 0, ring);
    TimersManager::SetTimer(owner, 0.01f, {&bell, &Bell::RingAndSetAgain});
    RunSixteenths(3);
    EXPECT_EQ(bell.rings, 3);
    EXPECT_EQ(TimersManager::RemainingTime(ring), 4294967296.f);
}

TEST_F(Timers, TellWhatIsLeftOfThemAndHarmlessValuesWithoutOne) {
    TimersManager::SetTimer(owner, 0.25f, 3, ring);
    // Five sixteenths are 0.3125 s: one cycle of 0.25 is done and two are left. The second ends at
    // 0.5, so 0.1875 remains of it, and 0.75 - 0.3125 = 0.4375 of the whole.
    RunSixteenths(5);
    TimersManager::SetPaused(ring, true);
    EXPECT_EQ(std::tuple(TimersManager::CurrentLoopsCount(ring), TimersManager::RemainingLoopsCount(ring),
                         TimersManager::CurrentCycleRemainingTime(ring), TimersManager::RemainingTime(ring),
                         TimersManager::Duration(ring), TimersManager::IsTimerPaused(ring)),
              std::tuple(1u, 2u, 0.1875f, 0.4375f, 0.75f, true));

    const TimerAction none{&bell, &Bell::Crack};
    EXPECT_EQ(std::tuple(TimersManager::Interval(none), TimersManager::LoopsCount(none),
                         TimersManager::RemainingLoopsCount(none), TimersManager::CurrentCycleRemainingTime(none),
                         TimersManager::CurrentCycleElapsedTime(none), TimersManager::Duration(none),
                         TimersManager::IsTimerPaused(none)),
              std::tuple(0.f, 0u, 0u, -1.f, -1.f, 0.f, false));
    EXPECT_TRUE(Timer(0.1f, 1, ring) > Timer(0.2f, 1, ring)) << "The shorter interval ranks higher.";
}

TEST_F(Timers, GoOnPastAnActionThatFails) {
    TimersManager::SetTimer(owner, 0.01f, {&bell, &Bell::Crack});
    TimersManager::SetTimer(owner, 0.01f, ring);
    // The exception must not leave the manager's update, or the bell would miss its ring. The
    // second frame keeps the error count at 1, so a failed call is not repeated.
    RunSixteenths(1);
    EXPECT_EQ(bell.rings, 1);
    RunSixteenths(1);
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(Timers, EndWithTheirOwner) {
    auto plainOwner = std::make_shared<Bell>();
    TimersManager::SetTimer(plainOwner, 0.1f, {&bell, &Bell::RingAndSetAgain});
    TimersManager::SetTimer(owner, 0.1f, ring);
    // 0.0625 s is short of 0.1, so both timers are still waiting when their owners go. The manager
    // must not keep plainOwner alive, or the bell would ring.
    RunSixteenths(1);
    plainOwner.reset();
    DestroyNow(owner);
    RunSixteenths(4);
    EXPECT_EQ(bell.rings, 0);
    EXPECT_FALSE(TimersManager::IsTimerActive(ring));
}

TEST_F(Timers, StandStillWhilePaused) {
    TimersManager::SetTimer(owner, 1, ring);
    Engine::NotifyPause(true);
    RunSixteenths(2);
    Engine::NotifyPause(false);
    TimersManager::SetPaused(ring, true);
    RunSixteenths(2);
    TimersManager::SetPaused(ring, false);
    RunSixteenths(1);
    EXPECT_EQ(TimersManager::ElapsedTime(ring), 1.f / 16);
}

TEST_F(Timers, RaiseTheEventOfAnAuthoredTimer) {
    auto timer = Read<Timer>(Value::Map({{"Interval", 0.05}, {"InfiniteLoops", true}}));
    timer.m_Event.Listeners().Add(&bell, &Bell::Ring);
    // Both copies run although they share an action, unlike timers set with SetTimer. By 0.0625,
    // 0.125 and 0.1875 s a further 0.05 s cycle has ended, giving 2 x 3 rings.
    TimersManager::AddTimers(owner, {timer, timer});
    RunSixteenths(3);
    EXPECT_EQ(bell.rings, 6);
}

TEST_F(Timers, CallTheMethodsThatTheirAuthoredListenersName) {
    const Ref<GameObject> door = LoadObjects("- {name: Door, Animator_Trigger: {}}");
    // The listeners name their target by text and ReadField gets the owner as context, so the door
    // is placed below it first.
    door->GetTransform().SetParent(owner->GetTransform());
    int opened = 0;
    door->GetComponent<Animator_Trigger>()->m_onAnim1Finish = [&] { ++opened; };
    const auto listener = [](const char* target, const char* method) {
        return Value::Map({{"target", target}, {"method", method}});
    };
    Timer timer;
    ReadField(timer,
              Value::Map({{"Interval", 0.05},
                          {"LoopsCount", 2},
                          {"Event", Value::List({listener("Door", "OnAnim1Finish"), listener("Door", "Unheard")})}}),
              owner.Get());
    ASSERT_EQ(timer.m_Event.Calls().size(), 2);
    EXPECT_EQ(timer.m_Event.Calls()[0].m_target, door);

    TimersManager::AddTimers(owner, {timer});
    RunSixteenths(4);
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(TimersManager::IsTimerActive(timer.m_Event.Action())) << "its two cycles are done";

    // A copied scene points its timers at its own objects.
    Timer copy = timer;
    // A plain copy still has the same action as its source. Remap gives it a target and an action
    // of its own and must leave the source untouched.
    EXPECT_EQ(copy.m_Event.Action(), timer.m_Event.Action());
    const Ref<GameObject> copiedDoor = GameObject::Create("Door");
    fields::Remap(copy, {{door->InstanceId(), copiedDoor.Get()}});
    EXPECT_EQ(copy.m_Event.Calls()[0].m_target, copiedDoor);
    EXPECT_EQ(timer.m_Event.Calls()[0].m_target, door);
    EXPECT_FALSE(copy.m_Event.Action() == timer.m_Event.Action());
}

} // namespace
} // namespace game
