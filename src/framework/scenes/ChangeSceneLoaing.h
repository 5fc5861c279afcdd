#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/Engine.h"

namespace game {

/// The loading screen's side of a scene change: its steps in and out, and its progress bar.
class ChangeSceneLoaing : public Component {
public:
    enum class ELoadingSceneState { None, StartIn, In, InFinish, Stay, StartOut, Outing, OutFinish };

    void StartIn() { m_loadingSceneState = ELoadingSceneState::StartIn; }
    /// The screen is out once its bar is full.
    void StartOut() { m_loadingSceneState = ELoadingSceneState::StartOut; }
    /// The bar glides there.
    void SetSliderValue(float value);

    void FrameStep() override;

    Ref<Slider> m_loadSlider;
    ELoadingSceneState m_loadingSceneState = ELoadingSceneState::None;

private:
    Tween m_glide;

    AUTHORED_FIELDS(ChangeSceneLoaing, Component, m_loadSlider)
};

} // namespace game
