/*
 * Holds an item's count as a whole number in a double, rounding down on construction and on each
 * change made through its methods.
 */
#include "player/ObjItem.h"

#include "data/Lookups.h"
#include "player/save/StorageRecords.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

ObjItem::ObjItem(int itemID, double count)
    : ItemID(itemID), Count(std::floor(count)), m_DATA(DICT_ITEMS::Para().Find(itemID)) {
    if (m_DATA)
        Type = static_cast<EItemType>(m_DATA->TYPE);
}

ObjItem::ObjItem(EItemId itemID, double count) : ObjItem(static_cast<int>(itemID), count) {}

ObjItem::ObjItem(const Storage_ItemData& storage) : ObjItem(storage.m_id, storage.m_count) {}

void ObjItem::AddCount(double addCount) {
    // The sum is floored, not the amount: 5 plus -0.5 becomes 4.
    Count = std::floor(Count + addCount);
}

bool ObjItem::ReduceItem(double reduceCount) {
    // Floored before the comparison, so asking for 2.9 takes 2 and succeeds with a count of 2.
    const double whole = std::floor(reduceCount);
    if (Count < whole)
        return false;
    Count -= whole;
    return true;
}

std::string ObjItem::ToString() const {
    const std::string_view name = m_DATA ? std::string_view(m_DATA->NAME) : "";
    return fmt::format("ObjItem:name:{},id:{},count:{:.15G},", name, ItemID, Count);
}

} // namespace game
