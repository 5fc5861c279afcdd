/*
 * Takes a popup from opening through open to closing, then destroys it and raises the hide event.
 * The animation's end callbacks make the later steps; without an animation, Show and Hide call
 * them directly.
 */
#include "ui/popups/PopoutBase.h"

#include "framework/events/EventManager.h"

namespace game {

void PopoutBase::CreationStep() {
    using Method = Handler<void()>;
    AddListeners(GetUIEventMap(), Owner());
    if (m_anim) {
        m_anim->m_onAnim1Finish = Method{this, &PopoutBase::EndShowPopout};
        m_anim->m_onAnim2Finish = Method{this, &PopoutBase::EndHidePopout};
    }
    if (m_closeBtn)
        m_closeBtn->OnClick().Add(this, &PopoutBase::OnClicked_ClosePopout);
    if (m_clickCloseMask)
        m_clickCloseMask->m_onClick = Method{this, &PopoutBase::OnClicked_ClosePopout};
}

void PopoutBase::Show(const IEvent& evt) {
    if (m_popoutState == EPopoutState::Show)
        return;
    m_popoutState = EPopoutState::Show;
    // The hide event carries this same pointer back, and PopoutMgr finds the closed popup by it.
    m_args = evt.Keep();
    m_popoutType = evt.As<ShowPopoutArgs>().m_type;
    OnStartShowPopout(evt);
    if (m_anim)
        m_anim->PlayAnim1();
    else
        EndShowPopout();
}

void PopoutBase::EndShowPopout() {
    // An animation end that arrives in another state is ignored, so it cannot bring a closing
    // popup back to Normal.
    if (m_popoutState != EPopoutState::Show)
        return;
    // Set before the hook, so that an override may already call Hide.
    m_popoutState = EPopoutState::Normal;
    OnEndShowPopout();
}

void PopoutBase::Hide() {
    if (m_popoutState != EPopoutState::Normal)
        return;
    m_popoutState = EPopoutState::Hide;
    // A failing hook must not leave a popup on screen that can no longer be closed.
    Guarded([this] { OnStartHidePopout(); });
    if (m_anim)
        m_anim->PlayAnim2();
    else
        EndHidePopout();
}

void PopoutBase::EndHidePopout() {
    Guarded([this] { OnEndHidePopout(); });
    DetachListeners(GetUIEventMap());
    Destroy(Owner());
    GameSystem::EventMgr()->TriggerEvent(HidePopoutArgs(m_args));
}

} // namespace game
