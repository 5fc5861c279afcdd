#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "foundation/Engine.h"
#include "framework/helpers/Callbacks.h"

namespace game {

enum class EAnimationType { Normal, Anim1, Anim2, Anim3, Anim4 };
BOOST_DESCRIBE_ENUM(EAnimationType, Normal, Anim1, Anim2, Anim3, Anim4)

/// Drives an animator by five fixed triggers. For a popup the first animation shows and the second hides.
class Animator_Trigger : public Component, public AnimationEventReceiver {
public:
    void PlayNormal() { AnimatorSetTrigger(m_triggerNormal); }
    void PlayAnim1() { AnimatorSetTrigger(m_triggerAnim1); }
    void PlayAnim2() { AnimatorSetTrigger(m_triggerAnim2); }
    void PlayAnim3() { AnimatorSetTrigger(m_triggerAnim3); }
    void PlayAnim4() { AnimatorSetTrigger(m_triggerAnim4); }
    void PlayAnim(EAnimationType type);
    /// First withdraws any of the five that is still pending.
    void AnimatorSetTrigger(std::string_view trigger);

    /// Events at the ends of the clips.
    void OnAnim1Finish() { CallIfSet(m_onAnim1Finish); }
    void OnAnim2Finish() { CallIfSet(m_onAnim2Finish); }
    void OnAnim3Finish() { CallIfSet(m_onAnim3Finish); }
    void OnAnim4Finish() { CallIfSet(m_onAnim4Finish); }
    void OnAnimationEvent(const AnimationEvent& event) override;

    Ref<Animator> m_animator;
    std::string m_triggerNormal = "Normal";
    std::string m_triggerAnim1 = "Anim1";
    std::string m_triggerAnim2 = "Anim2";
    std::string m_triggerAnim3 = "Anim3";
    std::string m_triggerAnim4 = "Anim4";
    std::function<void()> m_onAnim1Finish, m_onAnim2Finish, m_onAnim3Finish, m_onAnim4Finish;

    AUTHORED_FIELDS(Animator_Trigger, Component, m_animator, m_triggerNormal, m_triggerAnim1, m_triggerAnim2,
                    m_triggerAnim3, m_triggerAnim4)
};

} // namespace game
