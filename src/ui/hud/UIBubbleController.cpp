#include "ui/hud/UIBubbleController.h"

#include "framework/helpers/DoubleTool.h"
#include "framework/helpers/VE3Zuduze.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyRewardItem.h"
#include "player/IconHelper.h"
#include "ui/ScreenConstants.h"
#include "ui/hud/UIFollow3DBase.h"

namespace game {
namespace {

/// In canvas units from the car, the preferred one first.
constexpr std::array kLanes{0.f, -230.f, 230.f};
/// In this time a text rises by its own height.
constexpr double kLaneSeconds = 0.2;

} // namespace

void UIAddMoney::CreationStep() {
    m_animator->m_onAnim1Finish = [text = Ref<GameObject>(Owner())] { Destroy(text); };
}

void UIAddMoney::SetPosition(const BootyRewardItem& item) {
    IconHelper::LoadSprite(m_icon, item.m_rewardItem.ItemID);
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (const Ref<Camera> camera = Camera::Main(); camera && canvas)
        PlaceOverWorldPoint(RectTransform::Of(Owner()), *canvas, *camera, Hub().Car().GetThrowBootyPosition());
    VE3Zuduze::SetText(m_addMoneyTx, ScreenText(EScreenText::Reward),
                       DoubleTool::ToStringUnit(item.m_rewardItem.Count));
    m_addMoneyTx->SetColor(item.m_txColor);
}

void UIBubbleController::InitSelf() {
    VE3Zuduze::DestroyChildren(m_addMoneyParent);
}

void UIBubbleController::AddMoney(const BootyRewardItem& item) {
    const Ref<UIAddMoney> text = Instantiate(m_addMoneyPrefab, m_addMoneyParent);
    text->SetPosition(item);
    RectTransform& rect = RectTransform::Of(text->Owner());
    const Ref<Canvas> canvas = text->GetComponentInParent<Canvas>();
    if (!canvas)
        return;

    // The lane that is free soonest of those in which the text is whole; near a side of the screen, where none is, the
    // text is moved in until it is.
    const Transform& canvasTf = canvas->GetTransform();
    const Rect screen = RectTransform::RectOf(canvasTf);
    const Rect drawn = AcrossAllOf(canvasTf, text->GetTransform());
    const auto inside = [&](float lane) {
        return std::max(screen.min.x - (drawn.min.x + lane), std::min(0.f, screen.max.x - (drawn.max.x + lane)));
    };
    const auto wait = [&](size_t lane) {
        const bool isWhole = inside(kLanes[lane]) == 0;
        return std::pair(!isWhole, std::max(0.0, m_laneFreeAt[lane] - Time::Now()));
    };
    size_t lane = 0;
    for (size_t other = 1; other < kLanes.size(); ++other) {
        if (wait(other) < wait(lane))
            lane = other;
    }
    m_laneFreeAt[lane] = Time::Now() + kLaneSeconds;
    // Its parent shares the canvas's units.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(kLanes[lane] + inside(kLanes[lane]), 0));
}

} // namespace game
