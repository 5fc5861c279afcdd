/*
 * Drives the event bus with listeners that append one letter to a shared string, so an expected
 * value such as "acbc" is the order of the calls. The fixture starts the systems first, because
 * Bus() dereferences the event manager; Raise() then empties the string, triggers one event and
 * returns what was heard. Queued events and waiting routines need SysUpdate() or simulated frames
 * before their effect can be checked.
 */
#include "framework/events/ClassEventBase.h"
#include "framework/events/EventArgs.h"
#include "framework/events/NodoBase_Manager.h"
#include "support/GameTest.h"

namespace game {
namespace {

constexpr int kKey = 900;
constexpr int kOtherKey = 901;

std::string heard;

struct Ear {
    char name;
    std::function<void()> then;

    // The letter is added before the action runs, so a nested dispatch shows up after it and a
    // listener that throws is still recorded.
    bool Hear(const IEvent&) {
        heard += name;
        if (then)
            then();
        return false;
    }
    // Built from this object's address: converting the same Ear twice names the same listener,
    // which lets DetachListener find it.
    operator GameEventHandle() { return {this, &Ear::Hear}; }
};

class Events : public support::GameTest {
protected:
    Events() { StartSystems(); }

    static EventManager& Bus() { return *GameSystem::EventMgr(); }
    static std::string Raise(int key = kKey) {
        heard.clear();
        Bus().TriggerEvent(GameEvent(key));
        return heard;
    }

    Ear a{'a'}, b{'b'}, c{'c'};
};

// a is heard, its nested trigger reaches c at once, b is heard and throws, and c still gets its
// own call.
TEST_F(Events, ReachEveryListenerInOrderThoughOneFailsAndNestAtOnce) {
    a.then = [] { Bus().TriggerEvent(GameEvent(kOtherKey)); };
    b.then = [] { throw std::runtime_error("deaf"); };
    for (Ear* ear : {&a, &b, &c})
        Bus().AddListener(kKey, *ear);
    Bus().AddListener(kOtherKey, c);
    EXPECT_EQ(Raise(), "acbc");
    EXPECT_THAT(Logged(), testing::ContainsRegex("Exception in EventTrigger: .*deaf"));
}

// The running dispatch still goes over a, b, b. One detach removes one of the two b entries, so
// the next dispatch finds b and then the added c.
TEST_F(Events, ApplyChangesMadeDuringADispatchFromTheNextOne) {
    a.then = [&] {
        Bus().DetachListener(kKey, a);
        Bus().DetachListener(kKey, b);
        Bus().AddListener(kKey, c);
    };
    for (Ear* ear : {&a, &b, &b})
        Bus().AddListener(kKey, *ear);
    EXPECT_EQ(Raise(), "abb");
    EXPECT_EQ(Raise(), "bc");
}

// The empty handle is refused and does not count as a listener. After the detach, triggering
// returns true although nobody is called.
TEST_F(Events, TellAKeyThatNeverHadAListenerFromOneThatHasNoneLeft) {
    EXPECT_FALSE(Bus().AddListener(kKey, {}));
    EXPECT_FALSE(Bus().DetachListener(kKey, a));
    EXPECT_FALSE(Bus().TriggerEvent(GameEvent(kKey)));
    Bus().AddListener(kKey, a);
    Bus().DetachListener(kKey, a);
    EXPECT_TRUE(Bus().TriggerEvent(GameEvent(kKey)));
    EXPECT_EQ(heard, "");
}

TEST_F(Events, DropAListenerWithItsObject) {
    const Ref<GameObject> owner = GameObject::Create("Owner");
    Bus().AddListener(kKey, a, owner);
    // A null owner differs from an omitted one: b is not heard here, while listeners added without
    // an owner are.
    Bus().AddListener(kKey, b, nullptr);
    EXPECT_EQ(Raise(), "a");
    DestroyNow(owner);
    EXPECT_EQ(Raise(), "");

    // Were the dead entry still there, detaching would take it instead of the new one.
    Bus().AddListener(kKey, a);
    Bus().DetachListener(kKey, a);
    EXPECT_EQ(Raise(), "");
}

template <class Base>
struct Declaring : Base {
    static inline Ear ear{'d'};
    EventMap GetUIEventMap() override { return {{kKey, ear}}; }
};

TEST_F(Events, FollowTheDeclaredMapsOfComponentsAndPlainObjects) {
    const auto component = GameObject::Create("Owner")->AddComponent<Declaring<NodoBase_Manager>>();
    auto plain = ClassEventBase::Create<Declaring<ClassEventBase>>();
    EXPECT_EQ(Raise(), "d");
    // Until this call the component's map is not registered, so the first "d" came from the plain
    // object alone.
    component->InitSelf();
    EXPECT_EQ(Raise(), "dd");
    DestroyNow(component);
    plain.reset();
    EXPECT_EQ(Raise(), "");
}

TEST_F(Events, KeepQueuedRecordsWholeAndDrainThemWithinTheLimit) {
    const support::EventLog log{EEventType::HidePopout, EEventType::LoginNotice_Show};
    // The temporary is gone when the log is read, so the queue must keep the whole derived record.
    // Without the limit, one SysUpdate() also delivers what a listener queues meanwhile; with it,
    // the new notice is left waiting.
    a.then = [] { Bus().QueueEvent(ShowNoticeEvent({}, "", true, {})); };
    Bus().AddListener(kKey, a);
    Bus().QueueEvent(GameEvent(kKey));
    Bus().SysUpdate();
    ASSERT_EQ(log.Events().size(), 1u);
    EXPECT_EQ(log.Events()[0]->As<ShowNoticeEvent>().m_title, "公告");
    EXPECT_EQ(log.Events()[0]->As<ShowNoticeEvent>().m_content, "");

    Bus().m_limitQueueProcesing = true;
    Bus().QueueEvent(GameEvent(kKey));
    Bus().SysUpdate();
    EXPECT_EQ(heard, "aa");
    EXPECT_EQ(log.Events().size(), 1u);
}

TEST_F(Events, GiveWaitersTheFirstEventOrTimeThemOut) {
    const auto hasty = std::make_shared<EventWaiter>(kKey, 1);
    // A limit of 0 means no time-out: this waiter is still there after 11.9 seconds and keeps the
    // first of two events, though its routine resumes after both.
    const auto patient = std::make_shared<EventWaiter>(kKey, 0);
    Bus().StartRoutine(Bus().WaitEvent(hasty));
    Bus().StartRoutine(Bus().WaitEvent(patient));
    RunSeconds(0.9);
    EXPECT_EQ(hasty->m_state, EEventWaiterState::Waiting);
    RunSeconds(11);
    Bus().TriggerEvent(GameEvent(kKey, "first"));
    Bus().TriggerEvent(GameEvent(kKey, "second"));
    RunFrames();
    EXPECT_EQ(hasty->m_state, EEventWaiterState::OutOfTime);
    ASSERT_EQ(patient->m_state, EEventWaiterState::Received);
    EXPECT_EQ(*patient->m_event->Param1<std::string>(), "first");
}

TEST(EventRecords, CarryTheirKeysDefaultsAndTexts) {
    const ShowNoticeEvent notice(std::nullopt, std::nullopt, true, std::nullopt);
    EXPECT_EQ(notice.GetKey(), 19);
    EXPECT_EQ(std::tuple(notice.m_title, notice.m_content, notice.m_upgradeBtnText, notice.m_isUpgrade),
              std::tuple("公告", "公告内容", "App Store", true));
    const SysEvent disconnected(EEventType::NetDisconnected, 2);
    EXPECT_EQ(disconnected.GetKey(), 4);
    EXPECT_EQ(*disconnected.Param1<int>(), 2);
    EXPECT_FALSE(disconnected.GetParam2().has_value());

    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ((EventArgs{"level", 3}.ToString()), "EventArg: Key = level   Value = 3");
    EXPECT_EQ((EventArgs{"level", {}}.ToString()), "EventArg: Key = level   Value = ");
}

} // namespace
} // namespace game
