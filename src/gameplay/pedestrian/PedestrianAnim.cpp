/*
 * Plays an animation only when the remembered type changes, so callers may ask for the same one at
 * every step.
 */
#include "gameplay/pedestrian/PedestrianAnim.h"

#include "framework/animation/Animator_Trigger.h"

namespace game {

void PedestrianAnim::PlayIdleAnim() {
    if (SwitchTo(EPedestrianAnimType::Idle))
        m_anim->PlayNormal();
}

void PedestrianAnim::PlayMoveAnim() {
    if (SwitchTo(EPedestrianAnimType::Move))
        m_anim->PlayAnim1();
}

void PedestrianAnim::PlayScareAnim(std::function<void()> onFinish) {
    if (!SwitchTo(EPedestrianAnimType::Scare))
        return;
    // Stored before the clip starts. A refused request returns earlier and drops its callback.
    m_anim->m_onAnim2Finish = std::move(onFinish);
    m_anim->PlayAnim2();
}

void PedestrianAnim::PlayEscapeAnim() {
    if (SwitchTo(EPedestrianAnimType::Escape))
        m_anim->PlayAnim3();
}

// Without an animator the type is left untouched, since the exchange is not evaluated.
bool PedestrianAnim::SwitchTo(EPedestrianAnimType animType) {
    return m_anim && std::exchange(m_animType, animType) != animType;
}

} // namespace game
