#pragma once

#include "data/RowMap.h"
#include "data/tables/TextRows.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LanguageTable {
    std::string_view name; ///< Of its lookup: "DICT_Z_LANGUAGE_LEVEL_NAME".
    const RowMap<LanguageRow>& rows;
};

/// The language tables, as the start-up and the translation service need them.
class DataInit {
public:
    /// Loads all ten now, so that no later frame has to.
    static void Init();

    /// All ten, in the order of their names.
    static std::vector<LanguageTable> GetLanguageTables();

    /// None when the row has no text column of that name, or does not carry it.
    static std::optional<std::string> GetLanguageColumn(const LanguageRow& row, std::string_view columnName);
};

} // namespace game
