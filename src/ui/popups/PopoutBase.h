#pragma once

#include "engine/ui/controls/Button.h"
#include "framework/animation/Animator_Trigger.h"
#include "framework/events/EPopoutType.h"
#include "framework/events/SysEventData.h"
#include "ui/popups/ClickMask.h"
#include "ui/text/TextEx.h"

namespace game {

enum class EPopoutState { None, Show, Normal, Hide };

/// A popup. `PopoutMgr` makes and shows it; when it has closed it destroys itself and raises `HidePopout`.
class PopoutBase : public Component {
public:
    void Show(const IEvent& evt);
    /// Ignored while the popup is still opening or already closing.
    void Hide();
    /// The ends of the two animations.
    void EndShowPopout();
    void EndHidePopout();

    EPopoutType PopoutType() const { return m_popoutType; }
    EPopoutState PopoutState() const { return m_popoutState; }
    /// The event that opened it.
    const std::shared_ptr<const IEvent>& Args() const { return m_args; }

    /// An override calls this first.
    void CreationStep() override;

protected:
    virtual EventMap GetUIEventMap() { return {}; }
    /// The close button, or a click beside the popup.
    virtual void OnClicked_ClosePopout() { Hide(); }
    virtual void OnStartShowPopout(const IEvent& /*evt*/) {}
    virtual void OnEndShowPopout() {}
    virtual void OnStartHidePopout() {}
    virtual void OnEndHidePopout() {}

    Ref<TextEx> m_title;
    Ref<Button> m_closeBtn;
    Ref<ClickMask> m_clickCloseMask;
    Ref<Animator_Trigger> m_anim; ///< Its first animation shows and its second hides.

private:
    EPopoutType m_popoutType = EPopoutType::None;
    std::shared_ptr<const IEvent> m_args;
    EPopoutState m_popoutState = EPopoutState::None;

    AUTHORED_FIELDS(PopoutBase, Component, m_title, m_closeBtn, m_clickCloseMask, m_anim)
};

} // namespace game
