#include "framework/scenes/ChangeSceneLoaing.h"

namespace game {

void ChangeSceneLoaing::SetSliderValue([[maybe_unused]] float value) {
    // TODO(framework): tween the bar
}

void ChangeSceneLoaing::FrameStep() {
    using enum ELoadingSceneState;
    if (m_loadingSceneState == ELoadingSceneState::StartIn)
        m_loadingSceneState = InFinish;
    else if (m_loadingSceneState == InFinish)
        m_loadingSceneState = Stay;
    else if (m_loadingSceneState == ELoadingSceneState::StartOut)
        m_loadingSceneState = OutFinish;
}

} // namespace game
