/*
 * Fills the bag screen with tabs for the item types and with counted items grouped by the same
 * types. `OnShowed` builds both, and a later tab switch only picks from the groups that are ready.
 * Both come from `BagTypes`, so they leave out the same types.
 */
#include "ui/system/UIBag.h"

#include "data/Lookups.h"
#include "ui/system/RowsOf.h"

namespace game {
namespace {

std::vector<ITEMS_TYPE_DATA> BagTypes() {
    std::vector<ITEMS_TYPE_DATA> types = RowsOf(DICT_ITEMS_TYPE::Para());
    // Without the currency type there is no group for it either, so currency is also missing from
    // the first tab, which joins all groups.
    std::erase_if(types, [](const ITEMS_TYPE_DATA& type) { return type.ID == kCurrencyItemType; });
    return types;
}

} // namespace

void UIBagTab::FillData(const DataList& datas, int index) {
    ShowType(datas.At<ITEMS_TYPE_DATA>(index));
}

void UIBagItem::FillData(const DataList& datas, int index) {
    const auto& entry = datas.At<BagItemIdCount>(index);
    m_itemId = entry.m_itemId;
    m_itemCount = entry.m_itemCount;
    // This points at the table's own row, not at a copy, so it is valid only as long as the table
    // keeps that row.
    m_item = &DICT_ITEMS::Para()[m_itemId];
    m_itemIcon->SetName(m_item->NAME);
    m_itemIcon->SetCount(m_itemCount);
    m_itemIcon->CreateSprite(m_item->ATLAS, m_item->ICON);
}

void UIBagContent::SetData() {
    m_itemCountDict = {{1300001, 10}, {1300002, 3}, {1300003, 15}, {1300004, 0},
                       {1300005, 10}, {1300007, 3}, {1300008, 15}};
}

void UIBagContent::TypeBag() {
    SetData();
    // The groups are appended below, so without this a second showing would list every item twice.
    m_bagDataDict.clear();
    for (const ITEMS_TYPE_DATA& type : BagTypes())
        m_bagDataDict.emplace_back(type.ID, CountedItemsOf(type.ID));
}

std::vector<BagItemIdCount> UIBagContent::CountedItemsOf(int type) const {
    std::vector<BagItemIdCount> items;
    for (const ITEMS_DATA& item : DICT_ITEMS::Para()) {
        // What counts is an entry in the dictionary, not a positive number: 1300004 has a count of
        // 0 and is still listed under its type.
        if (item.TYPE == type && m_itemCountDict.contains(item.ID))
            items.push_back({item.ID, m_itemCountDict.at(item.ID)});
    }
    return items;
}

EventMap UIBag::GetUIEventMap() {
    return {{EEventType::Bag_Show, {this, &UIBag::Show}}, {EEventType::Bag_Hide, {this, &UIBag::Hide}}};
}

void UIBag::OnShowed(const IEvent&) {
    m_bagTab->SetTabs(BagTypes());
    m_bagContent->TypeBag();
    // The groups and the handler are in place before index 0 is selected, so a switch raised by
    // that finds both.
    m_bagTab->onSwitch = [content = m_bagContent](int index) { content->SwitchTab(index); };
    m_bagTab->SetIndex(0);
}

} // namespace game
