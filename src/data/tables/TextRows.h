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

/// The translations of one text: the body of the rows of all ten language tables, each of which has its own row
/// type derived from it (Tables.h). An empty column falls back to English, and "null" shows nothing.
struct LanguageRow {
    int32_t ID = 0;
    wire::Text NAME; ///< The source text, exactly as a label is given it.
    wire::Text DESCRIPTION;
    wire::Text SIMPLIFIED_CHINESE;
    wire::Text TRADITIONAL_CHINESE;
    wire::Text ENGLISH;
};
BOOST_DESCRIBE_STRUCT(LanguageRow, (), (ID, NAME, DESCRIPTION, SIMPLIFIED_CHINESE, TRADITIONAL_CHINESE, ENGLISH))

} // namespace game
