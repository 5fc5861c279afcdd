#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>

namespace game {

struct ITEMS_DATA;
struct Storage_ItemData;

/// The items that the code names.
enum class EItemId : int32_t {
    Gold = 2010001,
    Diamond = 2010002,
    GoldEarning = 2016001,    ///< Boost: more gold in the next level.
    CarrySpeedItem = 2017001, ///< Boost: faster carrying in the next level.
};
BOOST_DESCRIBE_ENUM(EItemId, Gold, Diamond, GoldEarning, CarrySpeedItem)

enum class EItemType : int32_t { Resource = 1, Production = 2, SpecialItem = 3 };

/// An entry of the bag, and the value in which rewards and costs are passed around.
class ObjItem {
public:
    ObjItem(int itemID, double count);
    ObjItem(EItemId itemID, double count);
    explicit ObjItem(const Storage_ItemData& storage);

    /// Rounds the sum down. A negative amount can take the count below zero.
    void AddCount(double addCount);

    /// Takes the amount, rounded down. False, and nothing is taken, when there are fewer.
    bool ReduceItem(double reduceCount);

    std::string ToString() const;

    int ItemID;
    double Count; ///< Always a whole number.
    EItemType Type{};
    const ITEMS_DATA* m_DATA; ///< Null for an id without a row, which is counted all the same.
};

} // namespace game
