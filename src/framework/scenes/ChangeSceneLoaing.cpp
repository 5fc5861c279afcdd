/*
 * Moves the loading screen through its states, at most one a frame, and glides its bar.
 */
#include "framework/scenes/ChangeSceneLoaing.h"

namespace game {

void ChangeSceneLoaing::SetSliderValue(float value) {
    if (!m_loadSlider)
        return;
    // Two running glides would both write to the slider, so the earlier one ends first.
    m_glide.Kill();
    m_glide = Tween::To(m_loadSlider, m_loadSlider->GetValue(), value, 0.1f,
                        [slider = m_loadSlider](float shown) { slider->SetValue(shown); });
}

void ChangeSceneLoaing::FrameStep() {
    using EState = ELoadingSceneState;
    // Reads the shown value, not the target, so the screen stays until the glide arrives; without
    // a slider it need not wait.
    const bool isBarFull = !m_loadSlider || m_loadSlider->GetValue() >= 1;
    if (m_loadingSceneState == EState::StartIn)
        m_loadingSceneState = EState::InFinish;
    else if (m_loadingSceneState == EState::InFinish)
        m_loadingSceneState = EState::Stay;
    else if (m_loadingSceneState == EState::StartOut && isBarFull)
        m_loadingSceneState = EState::OutFinish;
}

} // namespace game
