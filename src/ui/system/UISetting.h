/*
 * Declares the settings screen, whose controls are references set by authoring and get their
 * behavior from `OnFirstFrame`.
 */
#pragma once

#include "ui/system/UISystemTitlebar.h"
#include "ui/widgets/VormiSwitch.h"

namespace game {

/// Volumes and language. Every change takes effect and is stored at once.
class UISetting final : public UIBase {
public:
    void OnChangeLanguage(LANGUAGE language) { VormiTextLocalization::SetLanguage(language); }

private:
    EventMap GetUIEventMap() override;
    // Wiring belongs here and not in the handling of each showing: listeners are added, so
    // repeating it would run a setter several times for one change.
    void OnFirstFrame() override;
    void InitAudioControls();
    void InitLanguageToggles();

    Ref<UISystemTitlebar> m_titlebar;
    // Each language has its own toggle, so a further one needs a field, an entry in
    // `AUTHORED_FIELDS` and a line in `InitLanguageToggles`.
    Ref<VormiToggle> m_simpleChineseBtn;
    Ref<VormiToggle> m_traditionalChineseBtn;
    Ref<VormiToggle> m_englishBtn;
    Ref<VormiSlider> m_musicVolume; ///< The master volume.
    Ref<VormiSlider> m_BgmVolume;
    Ref<VormiSwitch> m_BgmSwitch;
    Ref<VormiSlider> m_soundEffectVolume;
    Ref<VormiSwitch> m_soundEffectSwitch;

    AUTHORED_FIELDS(UISetting, UIBase, m_titlebar, m_simpleChineseBtn, m_traditionalChineseBtn, m_englishBtn,
                    m_musicVolume, m_BgmVolume, m_BgmSwitch, m_soundEffectVolume, m_soundEffectSwitch)
};

} // namespace game
