#pragma once

#include "ui/login/LoginScreen.h"
#include "ui/widgets/VormiPopupFrame.h"

namespace game {

/// Offers a guest to bind the account to one of a login platform.
class UILoginBind final : public PlatformScreen {
private:
    EventMap GetUIEventMap() override;
    void UIEvents() override;
    void OnShowed(const IEvent& evt) override;
    void OnHided(const IEvent&) override { m_tips->Hide(); }
    bool TipsShowed(const IEvent& evt);

    Ref<VormiPopupFrame> m_loginBindPopFrame;
    Ref<VormiTitleTips> m_tips;

    AUTHORED_FIELDS(UILoginBind, PlatformScreen, m_loginBindPopFrame, m_tips)
};

} // namespace game
