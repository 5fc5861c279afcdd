/*
 * Keeps the picker's current-language button in step with the language that is set. On its first
 * frame the picker gives each listed button a link to itself; a click on one sets the language if
 * it differs, then calls back through that link.
 */
#include "ui/widgets/VormiLanguage.h"

namespace game {

void UILanguageButton::ChangeLanguage() {
    if (!m_isSelected())
        VormiTextLocalization::SetLanguage(m_language);
    // Runs for the language already selected too, so that the click still closes the panel.
    m_vormiLanguage->UpdateLanguage();
}

void UILanguageButton::FirstFrameStep() {
    m_button->m_button->OnClick().Add(this, &UILanguageButton::OnClicked_SelectLanguage);
}

void UICurLanguageButton::FillData(const UILanguageButton& btn) {
    m_language = btn.m_language;
    m_icon->m_image->SetSprite(btn.m_icon->m_image->GetSprite());
    if (m_text)
        m_text->Owner().SetActive(btn.isShowText());
}

void VormiLanguage::UpdateLanguage() {
    for (const Ref<UILanguageButton>& button : m_languageBtns) {
        if (button->m_isSelected())
            m_curLanguageBtn->FillData(*button);
    }
    HideLanguagePanel();
}

void VormiLanguage::HideLanguagePanel() {
    if (m_languagePanel)
        m_languagePanel->SetActive(false);
}

void VormiLanguage::OnFirstFrame() {
    if (!isComponentValid(m_curLanguageBtn) || !isComponentValid(m_languagePanel))
        return;
    for (const Ref<UILanguageButton>& button : m_languageBtns) {
        if (!isComponentValid(button))
            return;
        button->m_vormiLanguage = this;
    }
    m_curLanguageBtn->m_button->m_button->OnClick().Add(this, &VormiLanguage::OnClicked_ToggleLanguages);
    UpdateLanguage();
}

} // namespace game
