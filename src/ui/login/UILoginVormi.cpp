/*
 * Offers registration, account, guest and platform logins: the first two raise the event of
 * another screen, the others call GameLogin directly.
 */
#include "ui/login/UILoginVormi.h"

#include "services/login/GameLogin.h"

namespace game {

EventMap UILoginVormi::GetUIEventMap() {
    return {{EEventType::LoginVormi_Show, {this, &UILoginVormi::Show}},
            {EEventType::LoginVormi_Hide, {this, &UILoginVormi::Hide}}};
}

void UILoginVormi::UIEvents() {
    RaiseOnClick(*m_registerBtn, EEventType::Register_Show);
    RaiseOnClick(*m_accountBtn, EEventType::Account_Show);
    m_guestBtn->OnClick().Add(this, [] { GameLogin::Instance().LoginGuest(); });
    WhenPlatformChosen([](LoginPlatform platform) { GameLogin::Instance().LoginCustom(platform); });
}

void UILoginVormi::OnShowed(const IEvent&) {
    ShowPlatforms();
    // The event alone does not decide: under any other channel UI the screen's object is switched
    // off.
    if (GameLogin::Instance().ChannelUI() != CHANNEL_UI::VormiUI)
        m_uiObj->SetActive(false);
}

} // namespace game
