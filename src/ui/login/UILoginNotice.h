#pragma once

#include "ui/login/LoginScreen.h"
#include "ui/widgets/VormiPopupFrame.h"

namespace game {

struct ShowNoticeEvent;

/// The notice board. Opened without a notice, it shows the last one again.
class UILoginNotice final : public LoginScreen {
private:
    EventMap GetUIEventMap() override;
    void UIEvents() override;
    void OnShowed(const IEvent& evt) override;
    void Post(const ShowNoticeEvent& notice);
    /// The text is as tall as its lines, so that a long notice scrolls rather than spills out of its card.
    void LateStep() override;

    Ref<VormiPopupFrame> m_noticePopFrame;
    Ref<VormiText> m_title;
    Ref<VormiText> m_content;
    Ref<VormiButton> m_upgradeBtn; ///< Optional. It opens the game's page in the store.

    AUTHORED_FIELDS(UILoginNotice, UIBase, m_noticePopFrame, m_title, m_content, m_upgradeBtn)
};

} // namespace game
