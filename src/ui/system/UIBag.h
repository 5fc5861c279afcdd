#pragma once

#include "player/ObjBag.h"
#include "ui/system/TabsByType.h"
#include "ui/system/UISystemTitlebar.h"
#include "ui/widgets/VormiIcon.h"
#include "ui/widgets/VormiScrollGrid.h"

namespace game {

/// Filled from `ITEMS_TYPE_DATA` rows.
class UIBagTab final : public TypeTab {
public:
    void FillData(const DataList& datas, int index) override;
};

/// Filled from `BagItemIdCount`s.
class UIBagItem final : public VormiScrollGridItem {
public:
    void FillData(const DataList& datas, int index) override;

private:
    Ref<VormiIcon> m_itemIcon;
    int m_itemId = 0;
    int m_itemCount = 0;
    const ITEMS_DATA* m_item = nullptr;

    AUTHORED_FIELDS(UIBagItem, Component, m_itemIcon)
};

class UIBagContent final : public VormiTabContent {
public:
    /// Takes a fixed list of samples: the screen does not read the player's bag yet.
    void SetData();
    /// Takes the counts anew and sorts the items by type.
    void TypeBag();
    void SwitchTab(int index) override { m_bagScrollGrid->CreateChildren(EntriesOfTab(m_bagDataDict, index)); }

private:
    std::vector<BagItemIdCount> CountedItemsOf(int type) const;

    Ref<VormiScrollGrid> m_bagScrollGrid;
    std::map<int, int> m_itemCountDict;
    EntriesByType<BagItemIdCount> m_bagDataDict;

    AUTHORED_FIELDS(UIBagContent, Component, m_bagScrollGrid)
};

/// The screen of the `Bag` state.
class UIBag final : public UIBase {
private:
    EventMap GetUIEventMap() override;
    void OnShowed(const IEvent& evt) override;

    Ref<UISystemTitlebar> m_titlebar;
    Ref<VormiTab> m_bagTab;
    Ref<UIBagContent> m_bagContent;

    AUTHORED_FIELDS(UIBag, UIBase, m_titlebar, m_bagTab, m_bagContent)
};

} // namespace game
