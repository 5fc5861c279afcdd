#pragma once

#include "data/wire/Record.h"

namespace game {

/// A text or format that the code asks for by id.
struct CONSTANT_TEXT_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    wire::Text VALUE3; ///< The text.
};
BOOST_DESCRIBE_STRUCT(CONSTANT_TEXT_DATA, (), (ID, NAME, DESCRIPTION, VALUE3))

/// A label that screens share. `DESCRIPTION` is the text.
struct COMMON_LABEL_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text DESCRIPTION;
    wire::Text COMMENT;
};
BOOST_DESCRIBE_STRUCT(COMMON_LABEL_DATA, (), (ID, NAME, DESCRIPTION, COMMENT))

/// A fixed text of the code. The game uses only its translations.
struct TEXT_CONST_DATA {
    int32_t ID = 0;
    wire::Text NAME;
    wire::Text COMMENT;
};
BOOST_DESCRIBE_STRUCT(TEXT_CONST_DATA, (), (ID, NAME, COMMENT))

/// The translations of one text: the row of all ten language tables.
/// An empty column falls back to English, and "null" shows nothing.
struct LanguageRow {
    int32_t ID = 0;
    wire::Text NAME; ///< The source text, exactly as a label is given it.
    wire::Text DESCRIPTION;
    wire::Text SIMPLIFIED_CHINESE;
    wire::Text TRADITIONAL_CHINESE;
    wire::Text ENGLISH;
};
BOOST_DESCRIBE_STRUCT(LanguageRow, (), (ID, NAME, DESCRIPTION, SIMPLIFIED_CHINESE, TRADITIONAL_CHINESE, ENGLISH))

using Z_LANGUAGE_BOSS_DESCRIPTION_DATA = LanguageRow;
using Z_LANGUAGE_CONSTANT_TEXT_VALUE3_DATA = LanguageRow;
using Z_LANGUAGE_ITEMS_NAME_DATA = LanguageRow;
using Z_LANGUAGE_LEVEL_NAME_DATA = LanguageRow;
using Z_LANGUAGE_LEVEL_NEXT_LEVEL_TX_DATA = LanguageRow;
using Z_LANGUAGE_SHOP_DIAMOND_DESCRIPTION_DATA = LanguageRow;
using Z_LANGUAGE_SHOP_DIAMOND_NAME_DATA = LanguageRow;
using Z_LANGUAGE_SHOP_MONEY_DESCRIPTION_DATA = LanguageRow;
using Z_LANGUAGE_SHOP_MONEY_NAME_DATA = LanguageRow;
using Z_LANGUAGE_TEXT_CONST_NAME_DATA = LanguageRow;

} // namespace game
