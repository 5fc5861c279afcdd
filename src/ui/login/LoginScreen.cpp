/*
 * Holds what the login screens share: wiring and hiding at the start, the platform buttons, the
 * check of the form and two event helpers. A derived screen adds its buttons in UIEvents, which
 * runs once on the first frame, just before the screen hides itself.
 */
#include "ui/login/LoginScreen.h"

#include "foundation/logging/Debugger.h"
#include "framework/events/EventManager.h"
#include "services/login/GameLogin.h"

namespace game {

void LoginScreen::OnFirstFrame() {
    UIEvents();
    HideSelf();
}

void PlatformScreen::WhenPlatformChosen(const std::function<void(LoginPlatform)>& action) {
    m_facebookBtn->OnClick().Add(this, [action] { action(LoginPlatform::FaceBook); });
    m_wechatBtn->OnClick().Add(this, [action] { action(LoginPlatform::WeChat); });
}

void PlatformScreen::ShowPlatforms() {
    // Set on every call, so the button can also come back if the channel name differs.
    m_facebookBtn->Owner().SetActive(GameLogin::Instance().ChannelName() != CHANNEL_NAME::OPPO);
    m_wechatBtn->Owner().SetActive(true);
}

bool CredentialsScreen::IsFilledIn(std::string_view tag) const {
    // Only one message is logged: when both fields are empty, it names the account.
    if (Account().empty())
        Debugger::Log("[{0}] 帐号为空! ", tag);
    else if (Password().empty())
        Debugger::Log("[{0}] 密码为空! ", tag);
    return !Account().empty() && !Password().empty();
}

void RaiseOnClick(VormiButton& button, EEventType key) {
    button.OnClick().Add(&button, [key] { GameSystem::EventMgr()->TriggerEvent(GameEvent(key)); });
}

std::string TextOf(const std::any& param) {
    // The pointer form of any_cast gives null for another type instead of throwing. Only a
    // std::string matches; a string literal stored as const char* yields empty text.
    const auto* text = std::any_cast<std::string>(&param);
    return text ? *text : "";
}

} // namespace game
