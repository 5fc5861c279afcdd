/*
 * Eases a shown number towards the bag's count. The event handler moves the target alone, and
 * `FrameStep` closes the gap and writes the label.
 */
#include "ui/hud/UIResourcesItem.h"

#include "player/GameSaver.h"
#include "ui/ScreenTools.h"

namespace game {
namespace {

constexpr double kSnapDistance = 5;

} // namespace

void UIResourcesItem::InitSelf() {
    // Both start equal, so the first number stands at once instead of running up from zero.
    m_currentCount = m_targetCount = GameSaver::Instance().Recoder.m_bag.GetItemCount(m_itemId);
    ShowCount(m_currentCount);
    m_init = true;
}

void UIResourcesItem::FrameStep() {
    if (!m_init || m_currentCount == m_targetCount)
        return;
    m_currentCount += (m_targetCount - m_currentCount) * m_lerp;
    // Shares of a gap never quite close it. At 0.3 a gap of 10 becomes 7, then 4.9, which snaps to
    // the target.
    if (std::abs(m_targetCount - m_currentCount) <= kSnapDistance)
        m_currentCount = m_targetCount;
    ShowCount(m_currentCount);
}

void UIResourcesItem::ShowCount(double count) {
    VE3Zuduze::SetText(m_count, std::nearbyint(count));
}

EventMap UIResourcesItem::GetUIEventMap() {
    return {{EEventType::UpdateItemCount, {this, &UIResourcesItem::UpdateItemCount}}};
}

bool UIResourcesItem::UpdateItemCount(const IEvent& evt) {
    if (IsCountOf(evt, m_itemId))
        m_targetCount = GameSaver::Instance().Recoder.m_bag.GetItemCount(m_itemId);
    return true;
}

} // namespace game
