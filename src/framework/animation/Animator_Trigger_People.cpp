/*
 * Plays a person's animations through triggers looked up in PeopleAnimationTools, and passes two
 * named animation events on to callbacks.
 */
#include "framework/animation/Animator_Trigger_People.h"

#include "framework/helpers/Callbacks.h"
#include "gameplay/robber/PeopleAnimationTools.h"

namespace game {

void Animator_Trigger_People::PlayAnim(EPeopleAnimType animType) {
    // The exchange stores the new type and returns the previous one, so asking for the same type
    // twice in a row does not set its trigger again.
    if (std::exchange(m_lastAnimType, animType) == animType || !m_animator)
        return;
    // Withdraws every trigger in the dictionary, so none left pending competes with the new one.
    for (const auto& [kind, trigger] : PeopleAnimationTools::m_animDict())
        m_animator->ResetTrigger(trigger);
    m_animator->SetTrigger(PeopleAnimationTools::GetAnimName(animType));
}

void Animator_Trigger_People::SetAnimatorEnable(bool enabled) {
    if (m_animator)
        m_animator->SetEnabled(enabled);
}

void Animator_Trigger_People::OnGetUpFinish() {
    CallIfSet(m_getUpFinish);
}

void Animator_Trigger_People::OnPitchingCarFinish() {
    CallIfSet(m_pitchingCarFinish);
}

void Animator_Trigger_People::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == "OnGetUpFinish")
        OnGetUpFinish();
    else if (event.name == "OnPitchingCarFinish")
        OnPitchingCarFinish();
}

} // namespace game
