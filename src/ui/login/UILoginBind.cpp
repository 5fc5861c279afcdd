/*
 * Opens the binding panel on an event and hands the chosen platform to GameLogin.
 */
#include "ui/login/UILoginBind.h"

#include "services/login/GameLogin.h"

namespace game {

EventMap UILoginBind::GetUIEventMap() {
    return {{EEventType::LoginBind_Show, {this, &UILoginBind::Show}},
            {EEventType::LoginBind_Hide, {this, &UILoginBind::Hide}},
            {EEventType::LoginBind_Tips, {this, &UILoginBind::TipsShowed}}};
}

void UILoginBind::UIEvents() {
    WhenPlatformChosen([](LoginPlatform platform) { GameLogin::Instance().LoginCustomBind(platform); });
}

void UILoginBind::OnShowed(const IEvent&) {
    m_loginBindPopFrame->Show();
    // Chosen anew at each showing, so the buttons follow the current channel.
    ShowPlatforms();
}

bool UILoginBind::TipsShowed(const IEvent& evt) {
    // The text is set first, so the tips never open with the previous message.
    m_tips->SetTips(TextOf(evt.GetParam1()));
    m_tips->Show();
    return true;
}

} // namespace game
