/*
 * Hands its target to the base class to be followed, and destroys its own object when there is
 * nothing left to point at.
 */
#include "ui/hud/UIGuide_Finger.h"

#include "gameplay/loot/BootyStruct.h"

namespace game {

void UIGuide_Finger::SetBooty(Ref<BootyStruct> booty) {
    if (!booty)
        return;
    m_bs = booty;
    SetBooty(Ref<Transform>(booty->GetTransform()));
}

void UIGuide_Finger::SetBooty(Ref<Transform> tf) {
    if (!tf)
        return;
    m_tf = tf;
    SetTf(tf);
}

// `m_bs` is null for a plain transform, which then counts for as long as it exists.
void UIGuide_Finger::FrameStep() {
    if (!m_tf || (m_bs && !m_bs->IsInPlace()))
        Destroy(Owner());
}

} // namespace game
