#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "foundation/Engine.h"

namespace game {

enum class EPeopleAnimType : int32_t;

/// Plays the animations of a robber or a boss by their kind.
class Animator_Trigger_People : public Component, public AnimationEventReceiver {
public:
    /// Asking for the last kind again does nothing.
    void PlayAnim(EPeopleAnimType animType);
    bool GetAnimatorEnable() const { return m_animator && m_animator->Enabled(); }
    void SetAnimatorEnable(bool enabled);

    /// Events at the ends of the clips.
    void OnGetUpFinish();
    void OnPitchingCarFinish();
    void OnAnimationEvent(const AnimationEvent& event) override;

    Ref<Animator> m_animator;
    std::function<void()> m_getUpFinish;
    std::function<void()> m_pitchingCarFinish;
    EPeopleAnimType m_lastAnimType{};

    AUTHORED_FIELDS(Animator_Trigger_People, Component, m_animator)
};

} // namespace game
