#pragma once

#include "data/Tables.h"
#include "ui/system/TabsByType.h"
#include "ui/system/UISystemTitlebar.h"
#include "ui/widgets/VormiIcon.h"
#include "ui/widgets/VormiScrollGrid.h"

namespace game {

/// Filled from `SHOP_TYPE_DATA` rows.
class UIShopTab final : public TypeTab {
public:
    void FillData(const DataList& datas, int index) override { ShowType(datas.At<SHOP_TYPE_DATA>(index)); }
};

/// Filled from `SHOP_DATA` rows.
class UIShopItem final : public VormiScrollGridItem {
public:
    void FillData(const DataList& data, int index) override;
    /// Buys nothing yet.
    void OnShopItemClick();

private:
    Ref<VormiIcon> m_shopItemIcon;
    Ref<VormiButton> m_buyBtn;
    int m_itemId = 0;
    SHOP_DATA m_shopItemInfo;
    const ITEMS_DATA* m_rewardItem = nullptr;
    const ITEMS_DATA* m_spendItem = nullptr;

    AUTHORED_FIELDS(UIShopItem, Component, m_shopItemIcon, m_buyBtn)
};

class UIShopContent final : public Component {
public:
    void TypeShop() { m_shopDataDict.clear(); }
    void SwitchTab(int index) { m_shopScrollGrid->CreateChildren(EntriesOfTab(m_shopDataDict, index)); }

    Ref<VormiScrollGrid> m_shopScrollGrid;
    EntriesByType<SHOP_DATA> m_shopDataDict;

    AUTHORED_FIELDS(UIShopContent, Component, m_shopScrollGrid)
};

/// The screen of the `Shop` state. Nothing stocks it yet: the shop that players know is a popup.
class UIShop final : public UIBase {
private:
    EventMap GetUIEventMap() override;

    Ref<UISystemTitlebar> m_titlebar;
    Ref<VormiTab> m_shopTab;
    Ref<UIShopContent> m_content;

    AUTHORED_FIELDS(UIShop, UIBase, m_titlebar, m_shopTab, m_content)
};

} // namespace game
