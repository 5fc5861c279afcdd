#pragma once

#include "data/wire/Record.h"

namespace game {

/// One reward tile of the sign-in screen.
struct SIGN_ACTIVITY_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    int32_t DAY = 0;
    int32_t REWARD_TYPE = 0; ///< 1: `REWARD` is an item id.
    int32_t REWARD = 0;
    int32_t REWARD_COUNT = 0;
    wire::Text COMMENT;
};
BOOST_DESCRIBE_STRUCT(SIGN_ACTIVITY_DATA, (), (ID, NAME, DESCRIPTION, DAY, REWARD_TYPE, REWARD, REWARD_COUNT, COMMENT))

/// One achievement.
struct ACHIEVEMENT_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    int32_t TYPE = 0;
    wire::Text LEVEL;
    int32_t REQUIRE = 0;
    int32_t TARGET = 0;
    int32_t REWARD_TYPE = 0;
    int32_t REWARD_ITEM = 0;
    int32_t REWARD_COUNT = 0;
    wire::Text COMMENT;
};
BOOST_DESCRIBE_STRUCT(ACHIEVEMENT_DATA, (),
                      (ID, NAME, DESCRIPTION, TYPE, LEVEL, REQUIRE, TARGET, REWARD_TYPE, REWARD_ITEM, REWARD_COUNT,
                       COMMENT))

/// One kind of achievement.
struct ACHIEVEMENT_TYPE_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    wire::Text COMMENT;
};
BOOST_DESCRIBE_STRUCT(ACHIEVEMENT_TYPE_DATA, (), (ID, NAME, DESCRIPTION, COMMENT))

/// A system screen, by the id of its game state. `NAME` is its title.
struct GAME_SYSTEM_INFO_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    wire::Text SYSTEM_BUTTON_NAME;
    wire::Text SYSTEM_BUTTON_ATLAS;
    wire::Text SYSTEM_BUTTON_ICON;
    wire::Text COMMENT;
};
BOOST_DESCRIBE_STRUCT(GAME_SYSTEM_INFO_DATA, (),
                      (ID, NAME, DESCRIPTION, SYSTEM_BUTTON_NAME, SYSTEM_BUTTON_ATLAS, SYSTEM_BUTTON_ICON, COMMENT))

/// One skill.
struct SKILL_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    float DURATION = 0;
    wire::Text COMMENT;
};
BOOST_DESCRIBE_STRUCT(SKILL_DATA, (), (ID, NAME, DESCRIPTION, DURATION, COMMENT))

} // namespace game
