#pragma once

#include "ui/login/LoginScreen.h"

namespace game {

/// What is shown while a channel logs the player in without any form.
class UILoginSDKNoUI final : public LoginScreen {
public:
    void OnClicked_LoginRepeat();

private:
    EventMap GetUIEventMap() override;
    void UIEvents() override;
    void OnShowed(const IEvent& evt) override;

    Ref<VormiMask> m_mask;
    /// Optional. A template cannot name a click handler, so the retry button is given here and wired to it.
    Ref<VormiButton> m_repeatBtn;

    AUTHORED_FIELDS(UILoginSDKNoUI, UIBase, m_mask, m_repeatBtn)
};

} // namespace game
