#pragma once

#include "ui/popups/UIBase.h"
#include "ui/widgets/BasicWidgets.h"

namespace game {

/// The title screen, on which the other login screens open. It shows the account and the server, and enters the game.
class UILogin final : public UIBase {
private:
    EventMap GetUIEventMap() override;
    void OnFirstFrame() override { UIEvents(); }
    void UIEvents();
    bool ServerChanged(const IEvent& evt);
    bool AccountChanged(const IEvent& evt);

    Ref<VormiButton> m_logoutAccountBtn;
    Ref<VormiButton> m_serverSelectBtn;
    Ref<VormiButton> m_enterGameBtn;
    Ref<VormiButton> m_noticeBtn;

    AUTHORED_FIELDS(UILogin, UIBase, m_logoutAccountBtn, m_serverSelectBtn, m_enterGameBtn, m_noticeBtn)
};

} // namespace game
