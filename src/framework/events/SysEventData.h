#pragma once

#include "engine/core/Handler.h"
#include "foundation/Engine.h"
#include "framework/events/GameEvent.h"

#include <vector>

namespace game {

/// A listener: an object and one of its methods. Dispatch ignores the result.
using GameEventHandle = Handler<bool(const IEvent&)>;

/// One entry of an event map: `{EEventType::ShowPopout, {this, &PopoutMgr::OnShowPopout}}`.
struct SysEventData {
    SysEventData(int key, GameEventHandle handle) : m_key(key), m_handle(std::move(handle)) {}
    SysEventData(EEventType key, GameEventHandle handle) : SysEventData(static_cast<int>(key), std::move(handle)) {}

    int m_key;
    GameEventHandle m_handle;
};

using EventMap = std::vector<SysEventData>;

/// Registers the entries with the game's event manager, for as long as `owner` lives.
void AddListeners(const EventMap& map, Ref<GameObject> owner);
/// Does nothing once the event manager is gone.
void DetachListeners(const EventMap& map);

} // namespace game
