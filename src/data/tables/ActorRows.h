#pragma once

#include "data/wire/Record.h"

#include <vector>

namespace game {

/// One kind of robber. Every kind takes part in the crew.
struct ROBBER_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    int32_t ACTIVE_BAD_FAME = 0; ///< Higher is fired first. The first kind with 0 fills the crew up.
    int32_t ACTIVE_BAD_FAME_LEVEL = 0;
    int32_t STRENGTH = 0; ///< Measured against the `WEIGHT` of loot.
    float MOVE_SPEED = 0;
    float STANDUP_SPEED = 0;
    float WAIT_CARRY_TIME = 0; ///< Seconds it waits at a piece for help.
    float TRANSPORT_SPEED = 0;
    float VIEW_RADIUS = 0;
    float PROPORTION = 0; ///< Weight of its share of the crew.
    wire::Text COMMENT;
};
BOOST_DESCRIBE_STRUCT(ROBBER_DATA, (),
                      (ID, NAME, DESCRIPTION, ACTIVE_BAD_FAME, ACTIVE_BAD_FAME_LEVEL, STRENGTH, MOVE_SPEED,
                       STANDUP_SPEED, WAIT_CARRY_TIME, TRANSPORT_SPEED, VIEW_RADIUS, PROPORTION, COMMENT))

/// One kind of loot.
struct STOLEN_GOODS_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    int32_t TYPE = 0;                     ///< 1: may stand in a road block.
    int32_t WEIGHT = 0;                   ///< Carrying force that it needs.
    std::vector<int32_t> RECYCLE_REWARD_; ///< An item id and a count.
    int32_t HEAD_ICON = 0;
    wire::Text TX_COLOR; ///< HTML colour of the reward text.
    int32_t ICON = 0;
    int32_t ASSETBUNDLE = 0;
};
BOOST_DESCRIBE_STRUCT(STOLEN_GOODS_DATA, (),
                      (ID, NAME, DESCRIPTION, TYPE, WEIGHT, RECYCLE_REWARD_, HEAD_ICON, TX_COLOR, ICON, ASSETBUNDLE))

/// One kind of big loot. Its rewards are those of its pieces.
struct BIG_STOLEN_GOODS_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    int32_t WEIGHT = 0;
};
BOOST_DESCRIBE_STRUCT(BIG_STOLEN_GOODS_DATA, (), (ID, NAME, DESCRIPTION, WEIGHT))

/// A boss that the player can own.
struct BOSS_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    int32_t ITEM_ID = 0; ///< The bag item that stands for owning it.
    int32_t ASSETBUNDLE = 0;
    int32_t ICON = 0;
    wire::Text COMMENT;
};
BOOST_DESCRIBE_STRUCT(BOSS_DATA, (), (ID, NAME, DESCRIPTION, ITEM_ID, ASSETBUNDLE, ICON, COMMENT))

/// A getaway car that the player can own.
struct CAR_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    int32_t ITEM_ID = 0; ///< The bag item that stands for owning it.
    int32_t ASSETBUNDLE = 0;
    int32_t ICON = 0;
    wire::Text COMMENT;
};
BOOST_DESCRIBE_STRUCT(CAR_DATA, (), (ID, NAME, DESCRIPTION, ITEM_ID, ASSETBUNDLE, ICON, COMMENT))

} // namespace game
