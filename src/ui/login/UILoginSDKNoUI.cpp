/*
 * Shows or hides a screen with a retry button, whose click starts the SDK login again.
 */
#include "ui/login/UILoginSDKNoUI.h"

#include "services/login/GameLogin.h"
#include "services/login/channel/SDKInterface.h"

namespace game {

void UILoginSDKNoUI::OnClicked_LoginRepeat() {
    SDKInterface::Instance().Login();
}

EventMap UILoginSDKNoUI::GetUIEventMap() {
    return {{EEventType::LoginSDKNoUI_Show, {this, &UILoginSDKNoUI::Show}},
            {EEventType::LoginSDKNoUI_Hide, {this, &UILoginSDKNoUI::Hide}}};
}

void UILoginSDKNoUI::UIEvents() {
    if (m_repeatBtn)
        m_repeatBtn->OnClick().Add(this, &UILoginSDKNoUI::OnClicked_LoginRepeat);
}

void UILoginSDKNoUI::OnShowed(const IEvent&) {
    // A show event may arrive under another channel UI; the screen then switches its object off
    // again.
    if (GameLogin::Instance().ChannelUI() != CHANNEL_UI::SDKWithoutUI)
        m_uiObj->SetActive(false);
}

} // namespace game
