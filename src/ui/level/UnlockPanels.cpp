/*
 * Runs three panels that hand control back to their opener through a callback. The boss and police
 * panels call it from Hide, the new-level panel when its animation ends.
 */
#include "ui/level/UnlockPanels.h"

#include "data/Lookups.h"
#include "player/GameSaver.h"

namespace game {

void UIUnlockBoss::CreationStep() {
    WhenClicked(m_getBtn, this, &UIUnlockBoss::Hide);
    WhenClicked(m_clickMask, this, &UIUnlockBoss::Hide);
}

void UIUnlockBoss::Show(int bossItemId, std::function<void()> onClose) {
    // Stored before the lookup, because the early Hide for an unknown item calls it too, so the
    // opener still goes on.
    m_onClose = std::move(onClose);
    const BOSS_DATA* boss = DICT_BOSS::Para().FindBy(&BOSS_DATA::ITEM_ID, bossItemId);
    if (!boss)
        return Hide();
    GameSaver::Instance().Recoder.m_playerUseBoss.m_unlockBossItemId = 0;
    Owner().SetActive(true);
    VE3Zuduze::SetText(m_name, boss->NAME);
    VE3Zuduze::SetText(m_desc, boss->DESCRIPTION);
    if (const Ref<GameObject> model = ShowModel(boss->ASSETBUNDLE, m_bossParent))
        model->GetTransform().SetLocalScale(Vec3(1));
}

void UIUnlockBoss::Hide() {
    Owner().SetActive(false);
    CallIfSet(m_onClose);
}

void UIUnlockPolice::CreationStep() {
    WhenClicked(m_closeBtn, this, &UIUnlockPolice::Hide);
    WhenClicked(m_clickMask, this, &UIUnlockPolice::Hide);
}

void UIUnlockPolice::FrameStep() {
    if (m_show)
        m_time += Time::Delta();
}

void UIUnlockPolice::Show(std::function<void()> onClose) {
    Owner().SetActive(true);
    m_show = true;
    m_time = 0;
    m_onClose = std::move(onClose);
}

void UIUnlockPolice::Hide() {
    // FrameStep counts the time since Show. With the default limit of 1, a tap after 0.4 seconds
    // is ignored and one after 1.2 closes the panel.
    if (m_time < m_showTimeMax)
        return;
    Owner().SetActive(false);
    CallIfSet(m_onClose);
}

void UIUnlockNewLevel::Show(std::function<void()> ac) {
    Owner().SetActive(true);
    if (!ac)
        return;
    // Without an animator nothing would report an end, so the callback runs at once.
    if (!m_anim)
        return ac();
    m_anim->m_onAnim1Finish = std::move(ac);
    m_anim->PlayAnim1();
}

} // namespace game
