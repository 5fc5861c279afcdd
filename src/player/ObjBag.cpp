/*
 * Keeps item counts in a flat list that is searched by id. `AddItem` and `ReduceItem` announce
 * each change they make, while loading replaces the whole list without an event.
 */
#include "player/ObjBag.h"

#include "framework/events/EventManager.h"
#include "framework/events/EventRecords.h"
#include "player/save/StorageRecords.h"

#include <algorithm>

namespace game {

namespace {

void Announce(const ObjItem& item) {
    // Carries the total after the change, not the difference.
    GameSystem::EventMgr()->TriggerEvent(UpdateItemCountArgs(item.ItemID, item.Count));
}

} // namespace

void ObjBag::LoadData(const Storage_Bag& bag) {
    m_items = std::vector<ObjItem>(bag.m_items.begin(), bag.m_items.end());
}

void ObjBag::AddItem(int itemID, double count) {
    const auto held = std::ranges::find(m_items, itemID, &ObjItem::ItemID);
    // The first item of its kind starts at 0, and the count is added below.
    ObjItem& item = held != m_items.end() ? *held : m_items.emplace_back(itemID, 0);
    item.AddCount(count);
    Announce(item);
}

bool ObjBag::ReduceItem(int itemID, double count, int) {
    const auto held = std::ranges::find(m_items, itemID, &ObjItem::ItemID);
    // An item that is not held, or a reduction that is refused, sends no event.
    if (held == m_items.end() || !held->ReduceItem(count))
        return false;
    Announce(*held);
    return true;
}

double ObjBag::GetItemCount(int itemID) const {
    const auto held = std::ranges::find(m_items, itemID, &ObjItem::ItemID);
    return held != m_items.end() ? held->Count : 0;
}

} // namespace game
