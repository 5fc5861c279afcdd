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

    const auto wait = [](double freeAt) { return std::max(0.0, freeAt - Time::Now()); };
    const auto lane = std::ranges::min_element(m_laneFreeAt, {}, wait);
    *lane = Time::Now() + kLaneSeconds;
    RectTransform& rect = RectTransform::Of(text->Owner());
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(kLanes[lane - m_laneFreeAt.begin()], 0));
}

} // namespace game
