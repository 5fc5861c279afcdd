/*
 * Registers the event map and keeps that copy, so that destruction detaches the very entries that
 * were added.
 */
#include "framework/events/ClassEventBase.h"

#include "framework/events/EventManager.h"

namespace game {

void ClassEventBase::Listen() {
    m_registered = GetUIEventMap();
    for (const SysEventData& entry : m_registered)
        GameSystem::EventMgr()->AddListener(entry.m_key, entry.m_handle);
}

} // namespace game
