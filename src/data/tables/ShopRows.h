#pragma once

#include "data/wire/Record.h"

#include <vector>

namespace game {

/// One kind of bag item.
struct ITEMS_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    int32_t TYPE = 0; ///< An `ITEMS_TYPE` id, with 9 for the currencies.
    wire::Text ATLAS; ///< Resource path of the atlas.
    wire::Text ICON;
    wire::Text COMMENT;
};
BOOST_DESCRIBE_STRUCT(ITEMS_DATA, (), (ID, NAME, DESCRIPTION, TYPE, ATLAS, ICON, COMMENT))

/// One tab of the bag screen.
struct ITEMS_TYPE_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    wire::Text ATLAS;
    wire::Text ICON;
    wire::Text COMMENT;
};
BOOST_DESCRIBE_STRUCT(ITEMS_TYPE_DATA, (), (ID, NAME, DESCRIPTION, ATLAS, ICON, COMMENT))

/// An entry of the shop popup that costs diamonds.
struct SHOP_DIAMOND_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    int32_t SHOP_TYPE = 0;          ///< The page: 1 buffs, 2 cars, 3 bosses.
    float DIAMOND = 0;              ///< The price.
    std::vector<int32_t> COMMODITY; ///< An item id and a count.
    int32_t ICON = 0;
    int32_t ASSETBUNDLE = 0;
};
BOOST_DESCRIBE_STRUCT(SHOP_DIAMOND_DATA, (), (ID, NAME, DESCRIPTION, SHOP_TYPE, DIAMOND, COMMODITY, ICON, ASSETBUNDLE))

/// A diamond pack of the shop popup.
struct SHOP_MONEY_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    float MONEY = 0;   ///< The price shown.
    float DIAMOND = 0; ///< Diamonds granted.
    int32_t ICON = 0;
    int32_t ASSETBUNDLE = 0;
};
BOOST_DESCRIBE_STRUCT(SHOP_MONEY_DATA, (), (ID, NAME, DESCRIPTION, MONEY, DIAMOND, ICON, ASSETBUNDLE))

/// An offer of the shop screen: `REWARD_COUNT` of `REWARD` for `PRICE` of `SPEND_ITEM`.
struct SHOP_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    int32_t TYPE = 0;
    int32_t REWARD = 0;
    int32_t REWARD_COUNT = 0;
    int32_t SPEND_ITEM = 0;
    int32_t PRICE = 0;
    int32_t PRODUCT_TYPE = 0;
    int32_t DISCOUNT_PRICE = 0;
    int32_t SELL = 0;
    wire::Text COMMENT;
};
BOOST_DESCRIBE_STRUCT(SHOP_DATA, (),
                      (ID, NAME, DESCRIPTION, TYPE, REWARD, REWARD_COUNT, SPEND_ITEM, PRICE, PRODUCT_TYPE,
                       DISCOUNT_PRICE, SELL, COMMENT))

/// One tab of the shop screen.
struct SHOP_TYPE_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    wire::Text ATLAS;
    wire::Text ICON;
    wire::Text COMMENT;
};
BOOST_DESCRIBE_STRUCT(SHOP_TYPE_DATA, (), (ID, NAME, DESCRIPTION, ATLAS, ICON, COMMENT))

/// A product of the purchase screen.
struct PAY_DATA {
    int32_t ID = 0;
    int32_t ITEM_ID = 0;
    int32_t RMB = 0; ///< Price in yuan.
    int32_t DIAMOND = 0;
};
BOOST_DESCRIBE_STRUCT(PAY_DATA, (), (ID, ITEM_ID, RMB, DIAMOND))

/// A product of the offline purchase screen.
struct PAY_STANDALONE_DATA {
    int32_t ID = 0;
    int32_t ITEM_ID = 0;
    int32_t RMB = 0; ///< Price in yuan.
};
BOOST_DESCRIBE_STRUCT(PAY_STANDALONE_DATA, (), (ID, ITEM_ID, RMB))

} // namespace game
