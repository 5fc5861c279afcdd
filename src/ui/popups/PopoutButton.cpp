/*
 * Turns a click on the object's own button into a popup request. A subclass can change the request
 * through ClickEventArgs or replace the whole click handler.
 */
#include "ui/popups/PopoutButton.h"

#include "framework/events/EventManager.h"

namespace game {

std::shared_ptr<ShowPopoutArgs> PopoutButton::ClickEventArgs() const {
    return std::make_shared<ShowPopoutArgs>(m_popoutType);
}

void PopoutButton::OnClicked_Button() {
    GameSystem::EventMgr()->TriggerEvent(*ClickEventArgs());
}

void PopoutButton::OnCreated() {
    if (m_btn)
        return;
    m_btn = GetComponent<Button>();
    if (m_btn)
        m_btn->OnClick().Add(this, &PopoutButton::OnClicked_Button);
}

} // namespace game
