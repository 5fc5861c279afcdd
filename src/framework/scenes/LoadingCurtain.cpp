#include "framework/scenes/LoadingCurtain.h"

namespace game {

void LoadingCurtain::CreationStep() {
    m_loadingScene = Owner().GetScene();
    Scenes::KeepAcrossScenes(Owner());
    m_group->SetAlpha(0);
}

void LoadingCurtain::FrameStep() {
    if (m_loadingScene) {
        m_group->SetAlpha(m_group->Alpha() + Time::UnscaledDelta() / m_fadeInTime);
        return;
    }
    m_group->SetBlocksRaycasts(false);
    m_group->SetAlpha(m_group->Alpha() - Time::UnscaledDelta() / m_fadeOutTime);
    if (m_group->Alpha() == 0)
        Destroy(Owner());
}

} // namespace game
