/*
 * Switches a panel's object on at once, but off only when its hiding animation, if it has one, has
 * ended. A custom clip takes precedence over the tweens, and `FrameStep` watches for its end; a
 * hide tween reports its own end through the listener added on the first frame. The banner follows
 * the tween path alone.
 */
#include "ui/widgets/VormiPopupFrame.h"

#include "framework/helpers/Callbacks.h"
#include "ui/widgets/VormiAnimation.h"

namespace game {
namespace {

constexpr Vec3 kOffScreen{-2000, 0, 0};

} // namespace

void VormiPopupFrame::Show() {
    // Must be set before the object is activated, because `CreationStep` reads it and would switch
    // the panel off again.
    m_isWanted = true;
    Owner().SetActive(true);
    if (m_customAnim) {
        m_isShowAnimCompleted = false;
        m_isCustomAnimBackPlay = false;
        PlayWholeClip(*m_customAnim, {}, EClipDirection::Forward);
    } else if (m_animShow) {
        m_animShow->Restart();
    }
}

void VormiPopupFrame::Hide() {
    m_isWanted = false;
    if (m_customAnim) {
        m_isCustomAnimBackPlay = true;
        PlayWholeClip(*m_customAnim, {}, EClipDirection::Backward);
    } else if (m_animHide) {
        m_animHide->Restart();
    } else {
        Owner().SetActive(false);
    }
}

void VormiPopupFrame::ShowAnimComplete() {
    m_isShowAnimCompleted = true;
    CallIfSet(OnShowAnimCompleted);
}

void VormiPopupFrame::HideAnimComplete() {
    if (m_customAnim)
        CallIfSet(OnHideAnimCompleted);
    else
        m_animGO->GetTransform().SetLocalPosition(kOffScreen);
    Owner().SetActive(false);
}

void VormiPopupFrame::CreationStep() {
    if (!m_isWanted)
        Owner().SetActive(false);
}

void VormiPopupFrame::OnFirstFrame() {
    if (m_closeBtn)
        m_closeBtn->m_button->OnClick().Add(this, &VormiPopupFrame::OnClicked_Close);
    if (m_customAnim)
        m_animGO->GetTransform().SetLocalPosition(Vec3(0));
    else if (m_animHide)
        m_animHide->OnComplete().Add(this, &VormiPopupFrame::HideAnimComplete);
}

void VormiPopupFrame::FrameStep() {
    if (!m_customAnim || m_customAnim->IsPlaying())
        return;
    // Tested first, so that a panel hidden in the middle of its show clip ends as hidden and does
    // not report that it was shown.
    if (m_isCustomAnimBackPlay)
        HideAnimComplete();
    else if (!m_isShowAnimCompleted)
        ShowAnimComplete();
}

void VormiPopupFrame::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == "ShowAnimComplete")
        ShowAnimComplete();
}

void VormiTitleTips::Show() {
    m_isWanted = true;
    Owner().SetActive(true);
    // Starting the hide tween is what shows the tip, since its delay comes before the fade.
    Hide();
}

void VormiTitleTips::Hide() {
    if (m_animHide)
        m_animHide->Restart();
}

void VormiTitleTips::OnFirstFrame() {
    if (m_animHide)
        m_animHide->OnComplete().Add(this, &VormiTitleTips::HideAnimComplete);
    // Switches the banner off at its first frame unless a tip has already been asked for.
    Owner().SetActive(m_isWanted);
}

} // namespace game
