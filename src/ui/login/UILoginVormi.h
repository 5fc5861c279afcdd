#pragma once

#include "ui/login/LoginScreen.h"

namespace game {

/// The ways to log in, for a channel that leaves accounts to the game.
class UILoginVormi final : public PlatformScreen {
private:
    EventMap GetUIEventMap() override;
    void UIEvents() override;
    void OnShowed(const IEvent& evt) override;

    Ref<VormiButton> m_registerBtn;
    Ref<VormiButton> m_accountBtn;
    Ref<VormiButton> m_guestBtn;

    AUTHORED_FIELDS(UILoginVormi, PlatformScreen, m_registerBtn, m_accountBtn, m_guestBtn)
};

} // namespace game
