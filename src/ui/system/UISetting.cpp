/*
 * Connects the sliders, switches and language toggles to `AudioManager` and to the text
 * localization. The wiring is done in `OnFirstFrame`; from then on a change goes straight to the
 * setter that the control was bound to.
 */
#include "ui/system/UISetting.h"

#include "framework/audio/AudioManager.h"

namespace game {
namespace {

// Each control takes its value before it is listened to, so opening the screen stores nothing.

void Bind(VormiSlider& control, float value, void (AudioManager::*set)(float)) {
    control.m_slider->SetValue(value);
    control.m_slider->OnValueChanged().Add(&control, [set](float ratio) { (AudioManager::Instance().*set)(ratio); });
}

void Bind(VormiSwitch& control, bool value, void (AudioManager::*set)(bool)) {
    control.SetValue(value);
    // This is a single handler, so assigning it replaces an earlier one, whereas the slider above
    // adds to a list of listeners.
    control.onValueChange = [set](bool on) { (AudioManager::Instance().*set)(on); };
}

} // namespace

EventMap UISetting::GetUIEventMap() {
    return {{EEventType::Setting_Show, {this, &UISetting::Show}}, {EEventType::Setting_Hide, {this, &UISetting::Hide}}};
}

void UISetting::OnFirstFrame() {
    InitAudioControls();
    InitLanguageToggles();
}

void UISetting::InitAudioControls() {
    AudioManager& audio = AudioManager::Instance();
    // The getter and the setter in a line must belong to the same setting. The volume setters
    // share one signature, as do the switch setters, so the compiler would accept a mixed-up pair.
    Bind(*m_musicVolume, audio.VolumeRatio(), &AudioManager::SetVolumeRatio);
    Bind(*m_BgmVolume, audio.BGMVolumeRatio(), &AudioManager::SetBGMVolumeRatio);
    Bind(*m_soundEffectVolume, audio.SoundEffectVolumeRatio(), &AudioManager::SetSoundEffectVolumeRatio);
    Bind(*m_BgmSwitch, audio.BGMSwitch(), &AudioManager::SetBGMSwitch);
    Bind(*m_soundEffectSwitch, audio.SoundEffectSwitch(), &AudioManager::SetSoundEffectSwitch);
}

void UISetting::InitLanguageToggles() {
    const auto bind = [this](engine::Toggle& toggle, LANGUAGE language) {
        toggle.OnValueChanged().Add(this, [this, language](bool on) {
            // Being switched off chooses nothing; without this test, the toggle that is being left
            // would set its own language again.
            if (on)
                OnChangeLanguage(language);
        });
        // If the language is English, the three toggles get false, false and true in turn.
        toggle.SetIsOn(language == VormiTextLocalization::Language());
    };
    bind(*m_simpleChineseBtn->m_toggle, LANGUAGE::SIMPLIFIED_CHINESE);
    bind(*m_traditionalChineseBtn->m_toggle, LANGUAGE::TRADITIONAL_CHINESE);
    bind(*m_englishBtn->m_toggle, LANGUAGE::ENGLISH);
}

} // namespace game
