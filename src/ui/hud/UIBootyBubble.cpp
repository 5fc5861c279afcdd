#include "ui/hud/UIBootyBubble.h"

#include "data/tables/ActorRows.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/guide/GuideController.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyStruct.h"
#include "player/IconHelper.h"
#include "ui/ScreenTools.h"
#include "ui/hud/UIGuide_Finger.h"

namespace game {
namespace {

/// Between two balloons that rest on each other, in canvas units.
constexpr float kBalloonGap = 6;
/// The share of the way down that a raised balloon goes in a frame, once what it rested on has gone.
constexpr float kSettling = 0.2f;

bool IsSeen(const Component& follower) {
    const Ref<CanvasGroup> group = follower.GetComponent<CanvasGroup>();
    return follower.Owner().ActiveInHierarchy() && (!group || group->Alpha() > 0);
}

} // namespace

void UIBootyBubble::SetData(Ref<BootyStruct> booty) {
    m_bootyStruct = booty;
    if (booty->m_carryObj.m_carryState == EBootyCarryState::HighPriceObj)
        IconHelper::LoadSprite(m_icon, EIconId::HighQualityBooty);
    else
        IconHelper::LoadSprite(m_icon, booty->m_DATA->HEAD_ICON);
    SetTf(booty->Node().m_headTf);
    m_animator->PlayNormal();
    Show();
    HideForce();
}

void UIBootyBubble::Arrange() {
    const Ref<Transform> parent = GetTransform().Parent();
    if (!parent)
        return;
    // What it must not cover: the balloons before it, which have been placed in this frame already, and the hint's
    // hands, which point from below where they can and from above near the bottom, over the balloon of their piece.
    std::vector<Rect> taken;
    for (const Ref<Transform>& sibling : parent->Children()) {
        if (sibling.Get() == &GetTransform())
            break;
        if (const Ref<UIBootyBubble> other = sibling->Owner().GetComponent<UIBootyBubble>(); other && IsSeen(*other))
            taken.push_back(other->Drawn());
    }
    if (const Ref<GameController> hub = GameController::Instance(); hub && hub->m_guideController) {
        for (const Ref<GameObject>& shown : hub->m_guideController->m_uiFingers) {
            if (const Ref<UIGuide_Finger> finger = shown ? shown->GetComponent<UIGuide_Finger>() : nullptr;
                finger && IsSeen(*finger))
                taken.push_back(finger->Covers());
        }
    }
    const Rect own = Drawn();
    // Each pass raises it above one more of them, or ends.
    float lift = 0;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& other : taken) {
            const Rect raised{own.min + Vec2(0, lift), own.max + Vec2(0, lift)};
            const float above = other.max.y + kBalloonGap - own.min.y;
            if (above > lift && !raised.Intersection({other.min - kBalloonGap, other.max + kBalloonGap}).IsEmpty()) {
                lift = above;
                moved = true;
            }
        }
    }
    m_lift = lift >= m_lift ? lift : m_lift + (lift - m_lift) * kSettling;
    // Its parent shares the canvas's units.
    if (m_lift > 0) {
        RectTransform& rect = RectTransform::Of(Owner());
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, m_lift));
    }
}

void UIBootyBubble::Show() {
    SetOwnerActive(m_icon, m_bootyStruct && m_bootyStruct->m_preBootyData.CanCarry());
}

void UIBootyBubble::Hide() {
    SetOwnerActive(m_icon, false);
}

void UIBootyBubble::ShowForce() {
    Hide();
    SetOwnerActive(m_mass, true);
}

void UIBootyBubble::HideForce() {
    SetOwnerActive(m_mass, false);
}

void UIBootyBubble::UpdateForce() {
    if (m_bootyStruct)
        VE3Zuduze::SetText(m_mass, "{0}/{1}", m_bootyStruct->m_movingForce, m_bootyStruct->m_DATA->WEIGHT);
}

} // namespace game
