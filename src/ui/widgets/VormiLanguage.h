#pragma once

#include "ui/widgets/BasicWidgets.h"

namespace game {

class VormiLanguage;

/// What the picker's two kinds of button have in common.
class LanguageButtonBase : public Component {
public:
    Ref<VormiButton> m_button;
    Ref<VormiImage> m_icon;
    Ref<VormiText> m_text;
    LANGUAGE m_language = LANGUAGE::SIMPLIFIED_CHINESE;

    AUTHORED_FIELDS(LanguageButtonBase, Component, m_button, m_icon, m_text, m_language)
};

/// One language in the picker's panel.
class UILanguageButton final : public LanguageButtonBase {
public:
    bool m_isSelected() const { return m_language == VormiTextLocalization::Language(); }
    bool isShowText() const { return m_text && m_text->Owner().ActiveSelf(); }
    void OnClicked_SelectLanguage() { ChangeLanguage(); }
    void ChangeLanguage();

    void FirstFrameStep() override;

    Ref<VormiLanguage> m_vormiLanguage;
};

/// Shows the current language, and opens the panel.
class UICurLanguageButton final : public LanguageButtonBase {
public:
    void FillData(const UILanguageButton& btn);
};

/// The language picker.
class VormiLanguage final : public VormiUIBase {
public:
    VormiLanguage() : VormiUIBase("VormiLogic - Language") {}

    void OnClicked_ToggleLanguages() { m_languagePanel->SetActive(!m_languagePanel->ActiveSelf()); }
    /// Shows the current language and closes the panel.
    void UpdateLanguage();
    void HideLanguagePanel();

    void CreationStep() override { HideLanguagePanel(); }

private:
    void OnFirstFrame() override;

    Ref<UICurLanguageButton> m_curLanguageBtn;
    std::vector<Ref<UILanguageButton>> m_languageBtns;
    Ref<GameObject> m_languagePanel;

    AUTHORED_FIELDS(VormiLanguage, Component, m_curLanguageBtn, m_languageBtns, m_languagePanel)
};

} // namespace game
