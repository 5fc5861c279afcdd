#include "ui/hud/UIBootyBubble.h"

#include "data/tables/ActorRows.h"
#include "gameplay/loot/BootyStruct.h"
#include "player/IconHelper.h"
#include "ui/ScreenTools.h"

namespace game {

void UIBootyBubble::SetData(Ref<BootyStruct> booty) {
    m_bootyStruct = booty;
    if (booty->m_carryObj.m_carryState == EBootyCarryState::HighPriceObj)
        IconHelper::LoadSprite(m_icon, EIconId::HighQualityBooty);
    else
        IconHelper::LoadSprite(m_icon, booty->m_DATA->HEAD_ICON);
    SetTf(booty->Node().m_headTf);
    m_animator->PlayNormal();
    Show();
    HideForce();
}

void UIBootyBubble::Show() {
    SetOwnerActive(m_icon, m_bootyStruct && m_bootyStruct->m_preBootyData.CanCarry());
}

void UIBootyBubble::Hide() {
    SetOwnerActive(m_icon, false);
}

void UIBootyBubble::ShowForce() {
    Hide();
    SetOwnerActive(m_mass, true);
}

void UIBootyBubble::HideForce() {
    SetOwnerActive(m_mass, false);
}

void UIBootyBubble::UpdateForce() {
    if (m_bootyStruct)
        VE3Zuduze::SetText(m_mass, "{0}/{1}", m_bootyStruct->m_movingForce, m_bootyStruct->m_DATA->WEIGHT);
}

} // namespace game
