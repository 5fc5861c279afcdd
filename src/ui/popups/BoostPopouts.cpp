#include "ui/popups/BoostPopouts.h"

#include "player/GameSaver.h"
#include "ui/ScreenTools.h"

namespace game {

void BoostPopout::CreationStep() {
    PopoutBase::CreationStep();
    WhenClicked(m_watchAd, this, &BoostPopout::Grant);
}

void BoostPopout::Grant() {
    // The between-level screen hears of the new count and shows its indicator.
    GameSaver::Instance().Recoder.m_bag.AddItem(m_boost, 1);
    Hide();
}

} // namespace game
