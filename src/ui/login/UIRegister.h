/*
 * Declares the registration form: its base supplies the account and password, and it adds the
 * frame opened on showing and the button that submits them.
 */
#pragma once

#include "ui/login/LoginScreen.h"
#include "ui/widgets/VormiPopupFrame.h"

namespace game {

/// Creates an account at the account service.
class UIRegister final : public CredentialsScreen {
private:
    EventMap GetUIEventMap() override;
    void UIEvents() override;
    void OnShowed(const IEvent&) override { m_registerPopFrame->Show(); }

    Ref<VormiPopupFrame> m_registerPopFrame;
    Ref<VormiButton> m_registerBtn;

    AUTHORED_FIELDS(UIRegister, CredentialsScreen, m_registerPopFrame, m_registerBtn)
};

} // namespace game
