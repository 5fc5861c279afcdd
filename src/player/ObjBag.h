#pragma once

#include "player/ObjItem.h"

#include <vector>

namespace game {

struct Storage_Bag;

/// One line of the bag screen.
struct BagItemIdCount {
    int m_itemId = 0;
    int m_itemCount = 0;
};

/// Every countable thing that the player owns. Each change raises `UpdateItemCountArgs` before the call returns.
class ObjBag {
public:
    void LoadData(const Storage_Bag& bag);

    /// Raises the event whatever the amount, zero included.
    void AddItem(int itemID, double count);
    void AddItem(EItemId itemID, double count) { AddItem(static_cast<int>(itemID), count); }
    void AddItem(const ObjItem& item) { AddItem(item.ItemID, item.Count); }

    /// False, with nothing taken and no event, when the bag holds too few or never held the item. `type` is unused.
    bool ReduceItem(int itemID, double count, int type = 0);
    bool ReduceItem(EItemId itemID, double count, int type = 0) {
        return ReduceItem(static_cast<int>(itemID), count, type);
    }

    double GetItemCount(int itemID) const;
    double GetItemCount(EItemId itemID) const { return GetItemCount(static_cast<int>(itemID)); }

    std::vector<ObjItem> m_items; ///< In the order of their first appearance; an entry that runs out stays.
};

} // namespace game
