/*
 * Connects the title screen's buttons to the login services and shows the server and account that
 * events report. Logging out and entering the game call the services directly, while the server
 * and notice buttons only raise events.
 */
#include "ui/login/UILogin.h"

#include "services/login/GameLogin.h"
#include "services/login/LoginBase.h"
#include "ui/login/LoginScreen.h"

namespace game {

EventMap UILogin::GetUIEventMap() {
    return {{EEventType::ServerList_Update_ServerChanged, {this, &UILogin::ServerChanged}},
            {EEventType::Login_Update_AccountChanged, {this, &UILogin::AccountChanged}}};
}

void UILogin::UIEvents() {
    m_logoutAccountBtn->OnClick().Add(this, [] { GameLogin::Instance().Logout(); });
    RaiseOnClick(*m_serverSelectBtn, EEventType::ServerList_Show);
    m_enterGameBtn->OnClick().Add(this, [] { LoginBase::Instance().ConnetServer(); });
    RaiseOnClick(*m_noticeBtn, EEventType::LoginNotice_Show);
}

bool UILogin::ServerChanged(const IEvent& evt) {
    // A parameter of another type leaves the last server name standing.
    if (const auto* server = evt.Param1<GameServer>())
        m_serverSelectBtn->m_buttonText->SetText(server->Name);
    return true;
}

bool UILogin::AccountChanged(const IEvent& evt) {
    const std::string name = TextOf(evt.GetParam1());
    // An empty name turns the label into a request to log in.
    m_logoutAccountBtn->m_buttonText->SetText(name.empty() ? "请登录" : name);
    return true;
}

} // namespace game
