#pragma once

#include "data/tables/TextRows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// An entry of a language table's row map: its key, and its row or null.
struct LanguageEntry {
    int32_t Key = 0;
    const LanguageRow* Value = nullptr;
};

/// One language table, whichever of the ten: their rows are of ten types with one body.
struct LanguageTable {
    std::string_view name;              ///< Of its lookup: "DICT_Z_LANGUAGE_LEVEL_NAME".
    std::vector<LanguageEntry> entries; ///< Of its row map, in file order. The rows live as long as the lookup.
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
