/*
 * Identifies the game states by fixed numbers and describes them to Boost, which makes their names
 * available to code; a new state belongs in both lists.
 */
#pragma once

#include "engine/core/Enum.h"

namespace game {

enum class EGameStateType {
    None = 0,
    Empty = 1,
    Root = 2,
    PreInitial = 3,
    Login = 100,
    PreLoad = 101,
    Pay = 102,
    PayStandAlone = 103,
    Setting = 104,
    MainHome = 200,
    Bag = 201,
    Shop = 202,
    Sign = 203,
    Achievement = 204,
    Game = 205,
    ReStartGame = 206,
};
BOOST_DESCRIBE_ENUM(EGameStateType, None, Empty, Root, PreInitial, Login, PreLoad, Pay, PayStandAlone, Setting,
                    MainHome, Bag, Shop, Sign, Achievement, Game, ReStartGame)

} // namespace game
