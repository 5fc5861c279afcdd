#pragma once

#include "data/RowMap.h"
#include "data/tables/ActorRows.h"
#include "data/tables/ConstantRows.h"
#include "data/tables/LevelRows.h"
#include "data/tables/ShopRows.h"
#include "data/tables/SystemRows.h"
#include "data/tables/TextRows.h"

#include <string_view>

// Every design table, named once. A table X has the row X_DATA, the source content/tables/X.tsv and the resource
// "Data/X"; its file record, lookup, codec and importer all follow from these lists.

// clang-format off
/// Loaded on first use.
#define LOOKED_UP_TABLES(X) \
    X(ACHIEVEMENT) \
    X(BIG_STOLEN_GOODS) \
    X(BOSS) \
    X(CAR) \
    X(COMMON_LABEL) \
    X(CONSTANT) \
    X(CONSTANT_ASSETBUNDLE) \
    X(CONSTANT_ICON) \
    X(CONSTANT_TEXT) \
    X(GAME_SYSTEM_INFO) \
    X(ITEMS) \
    X(ITEMS_TYPE) \
    X(LEVEL) \
    X(LEVEL_TAB_GOLD) \
    X(LEVEL_TAB_ROBBER_COUNT) \
    X(LEVEL_TAB_TRANSPORT_SPEED) \
    X(PAY) \
    X(PAY_STANDALONE) \
    X(ROBBER) \
    X(SHOP_DIAMOND) \
    X(SHOP_MONEY) \
    X(SIGN_ACTIVITY) \
    X(STOLEN_GOODS)

/// Loaded at start. Where two hold the same source text, the earlier one wins.
#define LANGUAGE_TABLES(X) \
    X(Z_LANGUAGE_BOSS_DESCRIPTION) \
    X(Z_LANGUAGE_CONSTANT_TEXT_VALUE3) \
    X(Z_LANGUAGE_ITEMS_NAME) \
    X(Z_LANGUAGE_LEVEL_NAME) \
    X(Z_LANGUAGE_LEVEL_NEXT_LEVEL_TX) \
    X(Z_LANGUAGE_SHOP_DIAMOND_DESCRIPTION) \
    X(Z_LANGUAGE_SHOP_DIAMOND_NAME) \
    X(Z_LANGUAGE_SHOP_MONEY_DESCRIPTION) \
    X(Z_LANGUAGE_SHOP_MONEY_NAME) \
    X(Z_LANGUAGE_TEXT_CONST_NAME)

/// Baked, but never loaded by the game.
#define UNLOADED_TABLES(X) \
    X(ACHIEVEMENT_TYPE) \
    X(SHOP) \
    X(SHOP_TYPE) \
    X(SKILL) \
    X(TEXT_CONST)
// clang-format on

#define ALL_TABLES(X) LOOKED_UP_TABLES(X) LANGUAGE_TABLES(X) UNLOADED_TABLES(X)

namespace game {

// One body, ten names: each language table reads and writes a row and an entry of its own type.
#define DECLARE_LANGUAGE_ROW(TABLE)                                                                                    \
    struct TABLE##_DATA : LanguageRow {};                                                                              \
    BOOST_DESCRIBE_STRUCT(TABLE##_DATA, (LanguageRow), ())
LANGUAGE_TABLES(DECLARE_LANGUAGE_ROW)
#undef DECLARE_LANGUAGE_ROW

#define DECLARE_FILE_RECORD(TABLE)                                                                                     \
    struct TABLE {                                                                                                     \
        using Row = TABLE##_DATA;                                                                                      \
        static constexpr std::string_view kName = #TABLE;                                                              \
        RowMap<Row> Para;                                                                                              \
    };
ALL_TABLES(DECLARE_FILE_RECORD)
#undef DECLARE_FILE_RECORD

} // namespace game
