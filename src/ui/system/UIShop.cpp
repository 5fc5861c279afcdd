/*
 * Fills a cell of the shop list and answers the shop screen's show and hide events. A cell brings
 * together three rows: the offer, the item it gives and the item it is paid with. The offer is
 * copied, while the two items are pointers into the item table.
 */
#include "ui/system/UIShop.h"

#include "data/Lookups.h"
#include "foundation/logging/Debugger.h"

namespace game {

void UIShopItem::FillData(const DataList& data, int index) {
    m_shopItemInfo = data.At<SHOP_DATA>(index);
    m_itemId = m_shopItemInfo.REWARD;
    m_rewardItem = &DICT_ITEMS::Para()[m_itemId];
    m_shopItemIcon->SetName(m_rewardItem->NAME);
    m_shopItemIcon->SetCount(m_shopItemInfo.REWARD_COUNT);
    m_shopItemIcon->CreateSprite(m_rewardItem->ATLAS, m_rewardItem->ICON);

    m_spendItem = &DICT_ITEMS::Para()[m_shopItemInfo.SPEND_ITEM];
    m_buyBtn->m_buttonIcon->CreateSprite(m_spendItem->ICON);
    m_buyBtn->m_buttonText->SetText(std::to_string(m_shopItemInfo.PRICE));
    // Listening starts after `m_rewardItem` is set, because the click handler reads its name
    // without a null check.
    m_buyBtn->OnClick().Add(this, &UIShopItem::OnShopItemClick);
}

void UIShopItem::OnShopItemClick() {
    Debugger::Log("ItemId:{0},ItemName:{1}", m_itemId, m_rewardItem->NAME);
}

EventMap UIShop::GetUIEventMap() {
    return {{EEventType::Shop_Show, {this, &UIShop::Show}}, {EEventType::Shop_Hide, {this, &UIShop::Hide}}};
}

} // namespace game
