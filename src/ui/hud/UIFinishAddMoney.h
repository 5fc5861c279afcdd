#pragma once

#include "framework/animation/Animator_Trigger.h"
#include "ui/ScreenTools.h"

namespace game {

/// What one piece of the tally was worth. It is gone when its animation ends.
class UIFinishAddMoney final : public Component {
public:
    void SetData(double count) {
        m_anim->m_onAnim1Finish = [text = Ref<GameObject>(Owner())] { Destroy(text); };
        m_anim->PlayAnim1();
        VE3Zuduze::SetText(m_countTx, count);
    }

private:
    Ref<Animator_Trigger> m_anim;
    Ref<Label> m_countTx;

    AUTHORED_FIELDS(UIFinishAddMoney, Component, m_anim, m_countTx)
};

} // namespace game
