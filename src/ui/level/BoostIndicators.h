/*
 * Declares the boost badges: the base holds the label and the shared steps, and each subclass
 * names its item and its text.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/Engine.h"
#include "framework/IInitSelf.h"
#include "player/ObjItem.h"
#include "ui/ScreenConstants.h"

namespace game {

/// A badge that shows while the bag holds a boost for the next run.
class BoostIndicator : public Component, public IInitSelf {
protected:
    // Switches the badge's own object, so a hidden badge has to be refreshed from outside to show
    // again.
    void ShowIfOwned(EItemId boost);
    void ShowBonus(EScreenText format, EScreenConstant bonus);

private:
    Ref<GameObject> m_hasGoldObj;
    Ref<GameObject> m_dontHasGoldObj;
    Ref<Label> m_goldTx;
    Ref<Button> m_clickBtn;

    AUTHORED_FIELDS(BoostIndicator, Component, m_hasGoldObj, m_dontHasGoldObj, m_goldTx, m_clickBtn)
};

// Its first set-up and its later refreshes are the same step.
class UIGoldEarning final : public BoostIndicator {
public:
    void InitSelf() override { RefreshUI(); }
    void RefreshUI();
};

class UICarrySpeed final : public BoostIndicator {
public:
    void InitSelf() override;
    void RefreshUI() { ShowIfOwned(EItemId::CarrySpeedItem); }
};

} // namespace game
