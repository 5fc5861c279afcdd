/*
 * Opens and closes the registration form by event, and on a click registers the account only if
 * IsFilledIn accepts the fields.
 */
#include "ui/login/UIRegister.h"

#include "services/login/GameLogin.h"

namespace game {

EventMap UIRegister::GetUIEventMap() {
    return {{EEventType::Register_Show, {this, &UIRegister::Show}},
            {EEventType::Register_Hide, {this, &UIRegister::Hide}}};
}

void UIRegister::UIEvents() {
    m_registerBtn->OnClick().Add(this, [this] {
        if (IsFilledIn("UIRegister"))
            GameLogin::Instance().Register(Account(), Password());
    });
}

} // namespace game
