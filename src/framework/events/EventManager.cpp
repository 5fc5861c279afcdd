/*
 * Delivers events to listeners by integer key, either at once through TriggerEvent or from a queue
 * that SysUpdate works through. A dispatch first calls the listeners and then hands the event to
 * the coroutines waiting for its key. It holds a shared snapshot of the listener list, and changes
 * go through ListenersToChange, which copies a list that is in use.
 */
#include "framework/events/EventManager.h"

#include "foundation/logging/Debugger.h"

#include <algorithm>

namespace game {

bool EventManager::AddListener(int eventKey, const GameEventHandle& eventHandle) {
    return Add(eventKey, {false, eventHandle, {}});
}

bool EventManager::AddListener(EEventType eventKey, const GameEventHandle& eventHandle) {
    return AddListener(static_cast<int>(eventKey), eventHandle);
}

bool EventManager::AddListener(int eventKey, const GameEventHandle& eventHandle, Ref<GameObject> gameObj) {
    return Add(eventKey, {true, eventHandle, gameObj});
}

bool EventManager::Add(int eventKey, EventManagerData listener) {
    if (!listener.m_handle) {
        Debugger::LogWarning("AddListener failed due to no listener or event key specified.");
        return false;
    }
    ListenersToChange(eventKey).push_back(std::move(listener));
    return true;
}

bool EventManager::DetachListener(int eventKey, const GameEventHandle& eventHandle) {
    // Checked first because ListenersToChange would create the key, and a key with even an empty
    // list makes TriggerEvent return true.
    if (!m_listenerTable.contains(eventKey))
        return false;
    Listeners& listeners = ListenersToChange(eventKey);
    const auto found = std::ranges::find(listeners, eventHandle, &EventManagerData::m_handle);
    if (found != listeners.end())
        listeners.erase(found);
    return true;
}

EventManager::Listeners& EventManager::ListenersToChange(int eventKey) {
    std::shared_ptr<Listeners>& listeners = m_listenerTable[eventKey];
    // A count above 1 means that a running dispatch holds the list: the table gets a copy, and the
    // loop keeps iterating over the old one.
    if (!listeners)
        listeners = std::make_shared<Listeners>();
    else if (listeners.use_count() > 1)
        listeners = std::make_shared<Listeners>(*listeners);
    return *listeners;
}

bool EventManager::TriggerEvent(const IEvent& evt) {
    const bool hasListeners = CallListeners(evt);
    FillWaiters(evt);
    return hasListeners;
}

bool EventManager::CallListeners(const IEvent& evt) {
    const auto found = m_listenerTable.find(evt.GetKey());
    if (found == m_listenerTable.end())
        return false;
    const std::shared_ptr<const Listeners> snapshot = found->second;
    for (const EventManagerData& listener : *snapshot) {
        if (listener.IsOrphan())
            continue;
        try {
            listener.m_handle(evt);
        } catch (const std::exception& error) {
            Debugger::LogError("Exception in EventTrigger: {0}", Describe(error));
        }
    }
    // Pruned only after the loop. The snapshot is still held, so the erase never touches it, and
    // an outer dispatch of the same key is not disturbed.
    if (std::ranges::any_of(*snapshot, &EventManagerData::IsOrphan))
        std::erase_if(ListenersToChange(evt.GetKey()), std::mem_fn(&EventManagerData::IsOrphan));
    return true;
}

void EventManager::FillWaiters(const IEvent& evt) {
    const auto waiting = m_evtWaiterMap.extract(evt.GetKey());
    if (!waiting)
        return;
    const std::shared_ptr<const IEvent> kept = evt.Keep();
    for (const auto& waiter : waiting.mapped())
        waiter->m_event = kept;
}

bool EventManager::QueueEvent(const IEvent& evt) {
    m_eventQueue.push(evt.Keep());
    return true;
}

Routine EventManager::WaitEvent(std::shared_ptr<EventWaiter> waiter) {
    m_evtWaiterMap[waiter->m_eventKey].push_back(waiter);
    const double deadline = Time::Now() + waiter->m_waitTime;
    // The event is tested before the clock, so one that has arrived counts as received even if the
    // deadline has passed by the time this resumes.
    while (!waiter->m_event) {
        if (waiter->m_waitTime > 0 && Time::Now() > deadline) {
            waiter->m_state = EEventWaiterState::OutOfTime;
            co_return;
        }
        co_await NextFrame{};
    }
    waiter->m_state = EEventWaiterState::Received;
}

void EventManager::SysUpdate() {
    float spent = 0;
    // With the limit on, a budget of 0.05 and frames of 0.02 seconds, events run at spent 0, 0.02
    // and 0.04; at 0.06 the rest wait for the next update. A budget of 0 still lets one through.
    while (!m_eventQueue.empty() && (!m_limitQueueProcesing || spent <= m_queueProcessTime)) {
        const std::shared_ptr<const IEvent> evt = std::move(m_eventQueue.front());
        m_eventQueue.pop();
        TriggerEvent(*evt);
        spent += Time::Delta();
    }
}

void EventManager::SysFinalize() {
    GameSystem::SysFinalize();
    m_listenerTable.clear();
    m_eventQueue = {};
}

} // namespace game
