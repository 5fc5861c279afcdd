#include "ui/hud/UIBootyBubble.h"

#include "data/tables/ActorRows.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/loot/BootyStruct.h"
#include "player/IconHelper.h"
#include "ui/ScreenTools.h"

namespace game {
namespace {

/// Between two balloons that rest on each other, in canvas units.
constexpr float kBalloonGap = 6;
/// The share of the way down that a raised balloon goes in a frame, once what it rested on has gone.
constexpr float kSettling = 0.2f;

bool IsSeen(const UIBootyBubble& bubble) {
    const Ref<CanvasGroup> group = bubble.GetComponent<CanvasGroup>();
    return bubble.Owner().ActiveInHierarchy() && (!group || group->Alpha() > 0);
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
    // The balloons before it have been placed in this frame already.
    std::vector<Rect> before;
    for (const Ref<Transform>& sibling : parent->Children()) {
        if (sibling.Get() == &GetTransform())
            break;
        if (const Ref<UIBootyBubble> other = sibling->Owner().GetComponent<UIBootyBubble>(); other && IsSeen(*other))
            before.push_back(other->Drawn());
    }
    const Rect own = Drawn();
    float lift = 0;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& other : before) {
            const Rect raised{own.min + Vec2(0, lift), own.max + Vec2(0, lift)};
            if (!raised.Intersection({other.min - kBalloonGap, other.max + kBalloonGap}).IsEmpty()) {
                lift = other.max.y + kBalloonGap - own.min.y;
                moved = true;
            }
        }
    }
    m_lift = lift >= m_lift ? lift : m_lift + (lift - m_lift) * kSettling;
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
