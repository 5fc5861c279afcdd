/*
 * Gives the language tables one common form, a list of keys with pointers to rows, and finds a
 * text column in a row by its name.
 */
#include "data/DataInit.h"

#include "data/Lookups.h"
#include "data/Members.h"

namespace game {
namespace {

template <class Table>
LanguageTable LanguageTableOf(std::string_view lookup) {
    LanguageTable table{lookup, {}};
    for (const auto& [key, row] : Lookup<Table>::Para().Entries())
        table.entries.push_back({key, row ? &*row : nullptr});
    return table;
}

} // namespace

void DataInit::Init() {
    // The result is dropped; building it makes every lookup load its table.
    GetLanguageTables();
}

std::vector<LanguageTable> DataInit::GetLanguageTables() {
#define LANGUAGE_TABLE(TABLE) LanguageTableOf<TABLE>("DICT_" #TABLE),
    return {LANGUAGE_TABLES(LANGUAGE_TABLE)};
#undef LANGUAGE_TABLE
}

std::optional<std::string> DataInit::GetLanguageColumn(const LanguageRow& row, std::string_view columnName) {
    std::optional<std::string> found;
    ForEachMember(row, [&]<class Column>(std::string_view name, const Column& column) {
        // Decided per column at compile time, so members that are not text are never compared or
        // assigned.
        if constexpr (std::is_same_v<Column, wire::Text>) {
            if (name == columnName && column.Exists())
                found = column;
        }
    });
    return found;
}

} // namespace game
