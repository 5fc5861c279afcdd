#pragma once

#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/Engine.h"

namespace game {

/// The picture of the loading scene. It fades in, and outlives its scene for long enough to fade out over the next,
/// so that no scene changer has to wait for it. It swallows touches only while its scene is there.
/// Either way it passes through its plain backdrop, so that the picture never shows over another screen.
class LoadingCurtain : public Component {
public:
    void CreationStep() override;
    void FrameStep() override;

private:
    void FadeIn(float step);
    void FadeOut(float step);

    Ref<CanvasGroup> m_group;
    Ref<CanvasGroup> m_picture; ///< All but the backdrop.
    float m_fadeInTime = 0.07f; ///< The old scenes go a few frames after it appears.
    float m_fadeOutTime = 0.3f;
    Ref<Scene> m_loadingScene;

    AUTHORED_FIELDS(LoadingCurtain, Component, m_group, m_picture, m_fadeInTime, m_fadeOutTime)
};

} // namespace game
