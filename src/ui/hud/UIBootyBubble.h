#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/animation/Animator_Trigger.h"
#include "ui/hud/UIFollow3DBase.h"

namespace game {

class BootyStruct;

/// Over a piece whose carriers are still too weak: their force and its weight.
class UIBootyBubble final : public UIFollow3DBase {
public:
    void SetData(Ref<BootyStruct> booty);
    /// These two switch the icon, which shows only over a piece that can be carried.
    void Show();
    void Hide();
    /// The figures take the icon's place.
    void ShowForce();
    void HideForce();
    void UpdateForce();
    void StartGuide() { m_animator->PlayAnim1(); }
    void EndGuide() { m_animator->PlayNormal(); }

    Ref<BootyStruct> m_bootyStruct;
    /// How far it is raised to rest on the balloons made before it, over pieces that lie close together, or on a hint's
    /// hand.
    float m_lift = 0;
    Ref<Image> m_icon;
    Ref<Label> m_mass;
    Ref<Animator_Trigger> m_animator;

protected:
    void Arrange() override;

public:
    AUTHORED_FIELDS(UIBootyBubble, UIFollow3DBase, m_icon, m_mass, m_animator)
};

} // namespace game
