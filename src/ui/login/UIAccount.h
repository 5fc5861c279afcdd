#pragma once

#include "ui/login/LoginScreen.h"
#include "ui/widgets/VormiPopupFrame.h"

namespace game {

/// Logs in with an account of the account service.
class UIAccount final : public CredentialsScreen {
private:
    EventMap GetUIEventMap() override;
    void UIEvents() override;
    void OnShowed(const IEvent&) override { m_accountPopFrame->Show(); }
    bool UpdateAccountInfo(const IEvent& evt);

    Ref<VormiPopupFrame> m_accountPopFrame;
    Ref<VormiButton> m_loginBtn;

    AUTHORED_FIELDS(UIAccount, CredentialsScreen, m_accountPopFrame, m_loginBtn)
};

} // namespace game
