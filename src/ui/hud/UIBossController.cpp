/*
 * The controller makes a bubble over a boss's head, and the bubble then follows it and reads the
 * boss's remaining rest on every late step.
 */
#include "ui/hud/UIBossController.h"

#include "gameplay/boss/BossObj.h"
#include "player/GameSaver.h"
#include "ui/ScreenTools.h"

namespace game {

void UIBossBubble::SetBoss(Ref<Transform> head, const BossStateData& boss) {
    SetTf(head);
    m_boss = boss.m_obj;
}

void UIBossBubble::LateStep() {
    UIFollow3DBase::LateStep();
    if (!m_boss)
        return;
    const float left = m_boss->m_bossStateData.m_carryCdTime;
    const float rest = GameSaver::Instance().Recoder.m_debugData.m_bossCarryCD;
    // The check for zero also guards the division below.
    const bool resting = left > 0 && rest != 0;
    SetOwnerActive(m_carryCoolDownSlider, resting);
    // The slider fills as the rest runs out: with 1 left of 4 it stands at 0.75.
    if (resting)
        VE3Zuduze::SetValue(m_carryCoolDownSlider, 1 - left / rest);
}

void UIBossController::CreateBossBubble(Ref<BossObj> bossObj) {
    if (!bossObj)
        return;
    const Ref<Transform> head = bossObj->m_peopleNode ? bossObj->m_peopleNode->m_top : nullptr;
    Instantiate(m_bossBubblePrefab, m_bossParent)->SetBoss(head, bossObj->m_bossStateData);
}

} // namespace game
