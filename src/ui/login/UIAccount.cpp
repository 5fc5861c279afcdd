/*
 * Shows the account form on an event and, once both fields are filled in, passes them to GameLogin
 * on a click.
 */
#include "ui/login/UIAccount.h"

#include "services/login/GameLogin.h"

namespace game {

EventMap UIAccount::GetUIEventMap() {
    return {{EEventType::Account_Show, {this, &UIAccount::Show}},
            {EEventType::Account_Hide, {this, &UIAccount::Hide}},
            {EEventType::Account_Update_AccountChanged, {this, &UIAccount::UpdateAccountInfo}}};
}

void UIAccount::UIEvents() {
    m_loginBtn->OnClick().Add(this, [this] {
        if (IsFilledIn("UIAccount"))
            GameLogin::Instance().Login(Account(), Password());
    });
}

// Both fields are overwritten each time; a parameter that holds no text empties its field.
bool UIAccount::UpdateAccountInfo(const IEvent& evt) {
    m_accountInput->m_input->SetText(TextOf(evt.GetParam1()));
    m_passwordInput->m_input->SetText(TextOf(evt.GetParam2()));
    return true;
}

} // namespace game
