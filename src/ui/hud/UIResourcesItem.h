#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/IInitSelf.h"
#include "framework/animation/Animator_Trigger.h"
#include "player/ObjItem.h"
#include "ui/popups/UIBase.h"

namespace game {

/// A counter that runs after the bag's count of one item, from `InitSelf` on.
class UIResourcesItem final : public UIBase, public IInitSelf {
public:
    void InitSelf() override;
    void FrameStep() override;
    /// Rounded, with halves to even.
    void ShowCount(double count);

    EItemId m_itemId = EItemId::Gold;
    Ref<Image> m_icon;
    Ref<Label> m_count;
    float m_lerp = 0.3f; ///< The share of the gap that it closes in a frame.
    Ref<Animator_Trigger> m_anim;

private:
    EventMap GetUIEventMap() override;
    bool UpdateItemCount(const IEvent& evt);

    bool m_init = false;
    double m_currentCount = 0;
    double m_targetCount = 0;

    AUTHORED_FIELDS(UIResourcesItem, UIBase, m_itemId, m_icon, m_count, m_lerp, m_anim)
};

} // namespace game
