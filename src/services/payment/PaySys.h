#pragma once

#include "framework/systems/ScreenSystem.h"

namespace game {

class UIPay;
class UIPayStandAlone;

/// The system of the `Pay` state: purchases through the game server.
class PaySys : public ScreenSystem {
public:
    PaySys() : ScreenSystem("Pay", {m_uiNetPath}) {}

private:
    void OnScreenLoaded() override;

    Ref<UIPay> m_uiPay;
};

/// The system of the `PayStandAlone` state: purchases without it.
class PayStandAloneSys : public ScreenSystem {
public:
    PayStandAloneSys() : ScreenSystem("PayStandAlone", {m_uiNetPath}) {}

private:
    void OnScreenLoaded() override;

    Ref<UIPayStandAlone> m_uiPayStandAlone;
};

} // namespace game
