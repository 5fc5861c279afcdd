#pragma once

#include "framework/IInitSelf.h"
#include "framework/animation/Animator_Trigger.h"

namespace game {

/// The banner that shows while fever mode lasts.
class UIFeverController final : public Component, public IInitSelf {
public:
    void InitSelf() override { EndFever(); }
    void StartFever() {
        m_obj->SetActive(true);
        m_animator->PlayAnim1();
    }
    void EndFever() { m_obj->SetActive(false); }
    /// The banner while it shows. It is laid over the street, and what follows the world keeps clear of it.
    Ref<GameObject> ShownBanner() const { return m_obj && m_obj->ActiveInHierarchy() ? m_obj : nullptr; }

private:
    Ref<GameObject> m_obj;
    Ref<Animator_Trigger> m_animator;

    AUTHORED_FIELDS(UIFeverController, Component, m_obj, m_animator)
};

} // namespace game
