/*
 * Fills the notice board from a notice event and opens its frame. The upgrade button follows each
 * posted notice, and the text's rectangle is kept as tall as its layout on later steps.
 */
#include "ui/login/UILoginNotice.h"

#include "framework/events/EventRecords.h"
#include "services/login/GameLogin.h"

namespace game {

EventMap UILoginNotice::GetUIEventMap() {
    return {{EEventType::LoginNotice_Show, {this, &UILoginNotice::Show}}};
}

void UILoginNotice::UIEvents() {
    if (m_upgradeBtn)
        m_upgradeBtn->OnClick().Add(this, [] { GameLogin::Instance().OpenURL(); });
}

void UILoginNotice::OnShowed(const IEvent& evt) {
    if (const auto* notice = dynamic_cast<const ShowNoticeEvent*>(&evt))
        Post(*notice);
    m_noticePopFrame->Show();
}

void UILoginNotice::Post(const ShowNoticeEvent& notice) {
    m_title->SetText(notice.m_title);
    m_content->SetText(notice.m_content);
    // The previous notice may have been left scrolled, so the new one starts from the anchor
    // again.
    m_content->m_text->GetRectTransform().SetAnchoredPosition(Vec2(0));
    if (!m_upgradeBtn)
        return;
    m_upgradeBtn->Owner().SetActive(notice.m_isUpgrade);
    if (notice.m_isUpgrade)
        m_upgradeBtn->m_buttonText->SetText(notice.m_upgradeBtnText);
}

void UILoginNotice::LateStep() {
    TextEx& text = *m_content->m_text;
    const float height = text.Layout().Size().y;
    RectTransform& rect = text.GetRectTransform();
    // Only a changed height is written, and the width stays as it was.
    if (rect.Size().y != height)
        rect.SetSize({rect.Size().x, height});
}

} // namespace game
