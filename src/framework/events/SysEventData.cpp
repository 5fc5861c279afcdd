/*
 * Adds or detaches an event map entry by entry. Detaching finds listeners by equality, so the map
 * may be built anew if its handles compare equal.
 */
#include "framework/events/SysEventData.h"

#include "framework/events/EventManager.h"

namespace game {

void AddListeners(const EventMap& map, Ref<GameObject> owner) {
    for (const SysEventData& entry : map)
        GameSystem::EventMgr()->AddListener(entry.m_key, entry.m_handle, owner);
}

void DetachListeners(const EventMap& map) {
    const Ref<EventManager> events = GameSystem::EventMgr();
    if (!events)
        return;
    for (const SysEventData& entry : map)
        events->DetachListener(entry.m_key, entry.m_handle);
}

} // namespace game
