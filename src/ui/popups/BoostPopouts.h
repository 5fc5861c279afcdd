/*
 * Popups that share one flow: a click adds a single item to the bag and hides the popup. The
 * subclasses differ only in the item they hand to the base.
 */
#pragma once

#include "player/ObjItem.h"
#include "ui/popups/PopoutBase.h"

namespace game {

/// Grants one boost for the next run, at once, and closes.
class BoostPopout : public PopoutBase {
public:
    void CreationStep() override;

protected:
    // Protected, so a popup is made only through a subclass that names its item.
    explicit BoostPopout(EItemId boost) : m_boost(boost) {}

private:
    void Grant();

    EItemId m_boost;
    Ref<Button> m_watchAd;

    AUTHORED_FIELDS(BoostPopout, PopoutBase, m_watchAd)
};

class Popout_WatchAd_AddGoldEarnItem final : public BoostPopout {
public:
    Popout_WatchAd_AddGoldEarnItem() : BoostPopout(EItemId::GoldEarning) {}
};

class Popout_WatchAd_AddCarrySpeedItem final : public BoostPopout {
public:
    Popout_WatchAd_AddCarrySpeedItem() : BoostPopout(EItemId::CarrySpeedItem) {}
};

} // namespace game
