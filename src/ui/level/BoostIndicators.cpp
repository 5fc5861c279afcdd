/*
 * Shows a boost's badge according to the bag, and writes its bonus as a whole percentage.
 */
#include "ui/level/BoostIndicators.h"

#include "player/GameSaver.h"
#include "ui/ScreenTools.h"

namespace game {

void BoostIndicator::ShowIfOwned(EItemId boost) {
    Owner().SetActive(GameSaver::Instance().Recoder.m_bag.GetItemCount(boost) >= 1);
}

void BoostIndicator::ShowBonus(EScreenText format, EScreenConstant bonus) {
    VE3Zuduze::SetText(m_goldTx, ScreenText(format), WholePercent(ScreenConstant(bonus)));
}

void UIGoldEarning::RefreshUI() {
    ShowIfOwned(EItemId::GoldEarning);
    ShowBonus(EScreenText::GoldBoost, EScreenConstant::GoldBoost);
}

// The bonus is written here once, as this class's `RefreshUI` changes visibility alone; the gold
// badge rewrites its text on each refresh.
void UICarrySpeed::InitSelf() {
    RefreshUI();
    ShowBonus(EScreenText::CarrySpeedBoost, EScreenConstant::CarrySpeedBoost);
}

} // namespace game
