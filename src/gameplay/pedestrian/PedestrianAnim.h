#pragma once

#include "foundation/Engine.h"

namespace game {

class Animator_Trigger;

enum class EPedestrianAnimType { None, Idle, Move, Scare, Escape };

/// Starts a pedestrian's animations, but never the one that is already playing.
struct PedestrianAnim {
    void Init(Ref<Animator_Trigger> anim) { m_anim = anim; }
    void PlayIdleAnim();
    void PlayMoveAnim();
    void PlayScareAnim(std::function<void()> onFinish);
    void PlayEscapeAnim();

    EPedestrianAnimType m_animType = EPedestrianAnimType::None;
    Ref<Animator_Trigger> m_anim;

private:
    bool SwitchTo(EPedestrianAnimType animType);
};

} // namespace game
