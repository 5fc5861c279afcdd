/*
 * Fades the curtain in while its scene is there, then out, and finally destroys its object. The
 * group and the picture fade one after the other, never both in one frame.
 */
#include "framework/scenes/LoadingCurtain.h"

namespace game {

void LoadingCurtain::CreationStep() {
    m_loadingScene = Owner().GetScene();
    Scenes::KeepAcrossScenes(Owner());
    m_group->SetAlpha(0);
    if (m_picture)
        m_picture->SetAlpha(0);
}

void LoadingCurtain::FrameStep() {
    // Each half of a fade takes half its time.
    const float step = 2 * Time::UnscaledDelta();
    if (m_loadingScene) {
        FadeIn(step / m_fadeInTime);
        return;
    }
    m_group->SetBlocksRaycasts(false);
    // With a fade-out time of 0.3 and a frame of 0.03 seconds, the step is 0.2: five frames for
    // each half.
    FadeOut(step / m_fadeOutTime);
    if (m_group->Alpha() == 0)
        Destroy(Owner());
}

void LoadingCurtain::FadeIn(float step) {
    // Without a picture the group fades alone, at half the step, so the whole fade takes equally
    // long.
    if (m_group->Alpha() < 1 || !m_picture)
        m_group->SetAlpha(m_group->Alpha() + (m_picture ? step : step / 2));
    else
        m_picture->SetAlpha(m_picture->Alpha() + step);
}

void LoadingCurtain::FadeOut(float step) {
    if (m_picture && m_picture->Alpha() > 0)
        m_picture->SetAlpha(m_picture->Alpha() - step);
    else
        m_group->SetAlpha(m_group->Alpha() - (m_picture ? step : step / 2));
}

} // namespace game
