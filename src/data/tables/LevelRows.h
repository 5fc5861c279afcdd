#pragma once

#include "data/wire/Record.h"

#include <vector>

namespace game {

/// One level of the campaign.
struct LEVEL_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    float CAR_FULL_SPEED = 0;          ///< While the whole crew is aboard.
    float CAR_NO_FULL_SPEED = 0;       ///< While a robber is out.
    float CAR_OUT_OF_SCREEN_SPEED = 0; ///< When it leaves.
    float HIGH_PRICE_RATIO = 0;        ///< Chance of a piece to pay double.
    int32_t DIAMOND_COUNT = 0;         ///< Pieces that hide a diamond.
    float FEVER_PROBABILITY = 0;
    float FEVER_TIME = 0;                ///< Read from row 1020100 only, for all levels.
    float UNLOCK_NEXT_LEVEL_PERCENT = 0; ///< Share of this level's loot that opens the next.
    int32_t NEXT_LEVEL = 0;              ///< An id that is no row marks the last level.
    int32_t UNLOCK_BOSS = 0;             ///< `ITEM_ID` of the boss that finishing grants, or 0.
    int32_t UNLOCK_FEVER = 0;            ///< 1: finishing opens fever mode.
    int32_t UNLOCK_POLICE = 0;           ///< 1: finishing announces the police.
    wire::Text SCENE_NAME;               ///< Also names the loot file.
    std::vector<int32_t> CHAPTER;        ///< The chapter, then the position in it.
    int32_t CHAPTER_ICON = 0;
    int32_t NEXT_CHAPTER_CION = 0;
    wire::Text NEXT_LEVEL_TX;
};
BOOST_DESCRIBE_STRUCT(LEVEL_DATA, (),
                      (ID, NAME, DESCRIPTION, CAR_FULL_SPEED, CAR_NO_FULL_SPEED, CAR_OUT_OF_SCREEN_SPEED,
                       HIGH_PRICE_RATIO, DIAMOND_COUNT, FEVER_PROBABILITY, FEVER_TIME, UNLOCK_NEXT_LEVEL_PERCENT,
                       NEXT_LEVEL, UNLOCK_BOSS, UNLOCK_FEVER, UNLOCK_POLICE, SCENE_NAME, CHAPTER, CHAPTER_ICON,
                       NEXT_CHAPTER_CION, NEXT_LEVEL_TX))

/// One step of the crew-size upgrade track.
struct LEVEL_TAB_ROBBER_COUNT_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    int32_t ROBBER_COUNT = 0;
    int32_t UPGRADE_NEED_GOLD = 0; ///< Price of the step after this one.
    int32_t NEXT_LEVEL = 0;        ///< An id that is no row marks the last step.
    int32_t LEVEL = 0;
};
BOOST_DESCRIBE_STRUCT(LEVEL_TAB_ROBBER_COUNT_DATA, (), (ID, NAME, ROBBER_COUNT, UPGRADE_NEED_GOLD, NEXT_LEVEL, LEVEL))

/// One step of the carrying-speed upgrade track.
struct LEVEL_TAB_TRANSPORT_SPEED_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    float SPEED = 0;
    int32_t UPGRDE_NEED_GOLD = 0; ///< Price of the step after this one.
    int32_t NEXT_LEVEL = 0;       ///< An id that is no row marks the last step.
    int32_t LEVEL = 0;
};
BOOST_DESCRIBE_STRUCT(LEVEL_TAB_TRANSPORT_SPEED_DATA, (), (ID, NAME, SPEED, UPGRDE_NEED_GOLD, NEXT_LEVEL, LEVEL))

/// One step of the gold-income upgrade track.
struct LEVEL_TAB_GOLD_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    float GOLD_MUTIL = 0;          ///< Bonus: 0.25 is a quarter more.
    int32_t UPGRADE_NEED_GOLD = 0; ///< Price of the step after this one.
    int32_t NEXT_LEVEL = 0;        ///< An id that is no row marks the last step.
    int32_t LEVEL = 0;
};
BOOST_DESCRIBE_STRUCT(LEVEL_TAB_GOLD_DATA, (), (ID, NAME, GOLD_MUTIL, UPGRADE_NEED_GOLD, NEXT_LEVEL, LEVEL))

} // namespace game
