/*
 * Turns an animation type into one of five triggers on the animator, and the animator's named
 * events back into the finish callbacks.
 */
#include "framework/animation/Animator_Trigger.h"

namespace game {

void Animator_Trigger::PlayAnim(EAnimationType type) {
    switch (type) {
    case EAnimationType::Anim1: return PlayAnim1();
    case EAnimationType::Anim2: return PlayAnim2();
    case EAnimationType::Anim3: return PlayAnim3();
    case EAnimationType::Anim4: return PlayAnim4();
    // Takes Normal and any value outside the enumeration.
    default: return PlayNormal();
    }
}

void Animator_Trigger::AnimatorSetTrigger(std::string_view trigger) {
    if (!m_animator)
        return;
    // A trigger stays set until a transition uses it, so an older one could otherwise fire after
    // the new one.
    for (const std::string* pending :
         {&m_triggerNormal, &m_triggerAnim1, &m_triggerAnim2, &m_triggerAnim3, &m_triggerAnim4})
        m_animator->ResetTrigger(*pending);
    m_animator->SetTrigger(trigger);
}

void Animator_Trigger::OnAnimationEvent(const AnimationEvent& event) {
    // Names must match exactly; other events are ignored.
    if (event.name == "OnAnim1Finish")
        OnAnim1Finish();
    else if (event.name == "OnAnim2Finish")
        OnAnim2Finish();
    else if (event.name == "OnAnim3Finish")
        OnAnim3Finish();
    else if (event.name == "OnAnim4Finish")
        OnAnim4Finish();
}

} // namespace game
