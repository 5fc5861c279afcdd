#pragma once

#include "framework/events/EventRecords.h"
#include "framework/root/GameSystem.h"
#include "framework/time/ETimerUpdateType.h"

#include <queue>
#include <unordered_map>

namespace game {

enum class EEventWaiterState { Waiting, Received, OutOfTime };

/// A wait for the next event of one key.
struct EventWaiter {
    static constexpr float m_defaultWaitTime = 10;

    explicit EventWaiter(int eventKey, float waitTime = m_defaultWaitTime)
        : m_eventKey(eventKey), m_waitTime(waitTime) {}

    int m_eventKey;
    float m_waitTime; ///< Seconds of game time; 0 or less waits for ever.
    std::shared_ptr<const IEvent> m_event;
    EEventWaiterState m_state = EEventWaiterState::Waiting;
};

/// The event bus, reached through `GameSystem::EventMgr()`.
class EventManager : public GameSystem {
public:
    /// The listener stays until it is detached. One that is added twice is called twice.
    bool AddListener(int eventKey, const GameEventHandle& eventHandle);
    bool AddListener(EEventType eventKey, const GameEventHandle& eventHandle);
    /// The listener also goes when `gameObj` does.
    bool AddListener(int eventKey, const GameEventHandle& eventHandle, Ref<GameObject> gameObj);
    /// Removes the first equal listener. False only for a key that never had one.
    bool DetachListener(int eventKey, const GameEventHandle& eventHandle);

    /// Calls the key's listeners at once, in the order of registration; an error in one is logged and the next runs.
    /// Listeners added or detached meanwhile count from the next dispatch. False for a key that never had a listener.
    bool TriggerEvent(const IEvent& evt);
    /// Dispatches the event in the manager's next update.
    bool QueueEvent(const IEvent& evt);
    /// Ends when the waiter has its event or its time is up.
    Routine WaitEvent(std::shared_ptr<EventWaiter> waiter);

    ETimerUpdateType TimerUpdateType() const { return ETimerUpdateType::UpdateIn30; }

    void SysUpdate() override;
    void SysFinalize() override;

    bool m_limitQueueProcesing = false;
    float m_queueProcessTime = 0; ///< With the limit on, each queued event counts as one frame's time against this.

private:
    struct EventManagerData {
        bool m_objRelate;
        GameEventHandle m_handle;
        Ref<GameObject> m_gameObj;

        bool IsOrphan() const { return m_objRelate && !m_gameObj; }
    };
    using Listeners = std::vector<EventManagerData>;

    bool Add(int eventKey, EventManagerData listener);
    Listeners& ListenersToChange(int eventKey);
    bool CallListeners(const IEvent& evt);
    void FillWaiters(const IEvent& evt);

    /// A running dispatch shares its key's list, and a change meanwhile is made to a copy.
    std::unordered_map<int, std::shared_ptr<Listeners>> m_listenerTable;
    std::queue<std::shared_ptr<const IEvent>> m_eventQueue;
    std::unordered_map<int, std::vector<std::shared_ptr<EventWaiter>>> m_evtWaiterMap;
};

} // namespace game
