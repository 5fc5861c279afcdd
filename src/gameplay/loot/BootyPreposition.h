#pragma once

#include "foundation/Engine.h"

namespace game {

class BootyStruct;

/// Keeps a piece from being claimed until what lies on it, its `m_preBootys`, has been lifted.
class BootyPreposition {
public:
    void Init(BootyStruct& self);

    /// False too for a piece that is locked, was never initialised or has been lifted.
    bool CanCarry();
    bool AllPreBootyBeCarry();

private:
    void OnPreBootyCarryUp();

    Ref<BootyStruct> m_bootyStruct;
};

} // namespace game
