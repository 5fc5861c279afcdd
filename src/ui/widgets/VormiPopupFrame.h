#pragma once

#include "engine/animation/Animation.h"
#include "engine/animation/TweenAnimation.h"
#include "ui/widgets/BasicWidgets.h"

namespace game {

/// A panel that starts hidden, and comes and goes with a clip played forward and backward, or else with two tweens.
/// A show tween reports its end with the event `ShowAnimComplete`.
class VormiPopupFrame final : public VormiUIBase, public AnimationEventReceiver {
public:
    VormiPopupFrame() : VormiUIBase("VormiLogic - PopupFrame") {}

    void Show();
    void Hide();
    void OnClicked_Close() { Hide(); }
    void ShowAnimComplete();
    void HideAnimComplete();

    void CreationStep() override;
    void FrameStep() override;
    void OnAnimationEvent(const AnimationEvent& event) override;

    Ref<VormiButton> m_closeBtn;
    std::function<void()> OnHideAnimCompleted;
    std::function<void()> OnShowAnimCompleted;

private:
    void OnFirstFrame() override;

    Ref<TweenAnimation> m_animShow;
    Ref<TweenAnimation> m_animHide;
    Ref<GameObject> m_animGO;
    Ref<Animation> m_customAnim;
    bool m_isCustomAnimBackPlay = false;
    bool m_isShowAnimCompleted = false;
    bool m_isWanted = false; ///< It can be shown before its object was ever active.

    AUTHORED_FIELDS(VormiPopupFrame, Component, m_closeBtn, m_animShow, m_animHide, m_animGO, m_customAnim)
};

/// A banner that shows a tip and goes away by itself.
class VormiTitleTips final : public VormiUIBase {
public:
    VormiTitleTips() : VormiUIBase("VormiLogic - TitleTips") {}

    const std::string& Tips() const { return m_tips->Text(); }
    void SetTips(std::string tips) { m_tips->SetText(std::move(tips)); }
    void Show();
    void Hide();
    void HideAnimComplete() { Owner().SetActive(false); }

private:
    void OnFirstFrame() override;

    Ref<VormiText> m_tips;
    Ref<TweenAnimation> m_animHide; ///< Shows the tip during its delay, then fades it.
    bool m_isWanted = false;        ///< A tip can arrive before the banner's first frame.

    AUTHORED_FIELDS(VormiTitleTips, Component, m_tips, m_animHide)
};

} // namespace game
