#pragma once

#include "framework/IInitSelf.h"
#include "framework/events/SysEventData.h"

namespace game {

/// A component that listens to the entries of its event map from `InitSelf` until it is destroyed.
class NodoBase_Manager : public Component, public IInitSelf {
public:
    void InitSelf() override { AddEventListener(); }
    void AddEventListener() { AddListeners(GetUIEventMap(), Owner()); }
    void DestructionStep() override { DetachListeners(GetUIEventMap()); }

protected:
    virtual EventMap GetUIEventMap() { return {}; }
};

} // namespace game
