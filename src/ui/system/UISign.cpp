/*
 * Lists the daily gifts and turns the two buttons into events: `Sign_Receive` goes out on the
 * click itself, `Sign_Double` only once the ad reports that it was watched. No gift is credited
 * here.
 */
#include "ui/system/UISign.h"

#include "data/Lookups.h"
#include "foundation/logging/Debugger.h"
#include "framework/events/EventManager.h"
#include "services/ads/Advertising.h"
#include "ui/system/RowsOf.h"

namespace game {
namespace {

constexpr int kDayLabel = 54;
constexpr int kItemReward = 1;

} // namespace

void UISignItem::FillData(const DataList& datas, int index) {
    m_signData = datas.At<SIGN_ACTIVITY_DATA>(index);
    m_day->SetFormat(DICT_COMMON_LABEL::Para()[kDayLabel].DESCRIPTION, Day());

    // `REWARD` is read as an item id only for this reward type; for another type the same number
    // could match an unrelated item.
    const ITEMS_DATA* item = RewardType() == kItemReward ? DICT_ITEMS::Para().Find(m_signData.REWARD) : nullptr;
    // A gift that is not an item has no picture, and an image without a sprite would be a blank square.
    const bool hasIcon = item && !item->ICON.empty();
    // The picture is switched both on and off, so a cell that is filled again does not keep the
    // state of its former gift.
    m_icon->m_icon->Owner().SetActive(hasIcon);
    if (hasIcon)
        m_icon->CreateSprite(item->ATLAS, item->ICON);
    m_icon->SetCount(m_signData.REWARD_COUNT);
    // A single gift goes without a number: a count of 1 hides the label, a count of 5 shows it.
    m_icon->m_countLabel->Owner().SetActive(m_signData.REWARD_COUNT != 1);
}

void UISignItem::UpdateSignState(bool isSigned, bool unlocked) {
    m_recived->SetActive(isSigned);
    m_locking->SetActive(!unlocked);
}

EventMap UISign::GetUIEventMap() {
    return {{EEventType::Sign_Show, {this, &UISign::Show}},
            {EEventType::Sign_Hide, {this, &UISign::Hide}},
            {EEventType::Sign_Update, {this, &UISign::OnEventSignUpdate}}};
}

void UISign::OnShowed(const IEvent&) {
    m_signItemGrid->CreateChildren(RowsOf(DICT_SIGN_ACTIVITY::Para()));
    // The cells can be collected only now, since the call above creates them.
    m_signItems = m_signItemGrid->GetComponentsInChildren<UISignItem>();
}

void UISign::UIEvents() {
    m_AdBtn->OnClick().Add(this, &UISign::OnClicked_Ad);
    m_receiveBtn->OnClick().Add(this,
                                [] { GameSystem::EventMgr()->TriggerEvent(GameEvent(EEventType::Sign_Receive)); });
}

void UISign::OnClicked_Ad() {
    Debugger::LogDebug("双倍广告");
    // The callback captures nothing, so it does not depend on the screen still being there when
    // the ad ends.
    const auto onFinished = [](bool watched) {
        if (watched)
            GameSystem::EventMgr()->TriggerEvent(GameEvent(EEventType::Sign_Double));
    };
    Advertising::Instance().ShowAD(AdScene::RewardAd, onFinished, "");
}

} // namespace game
