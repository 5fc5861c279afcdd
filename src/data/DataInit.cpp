#include "data/DataInit.h"

#include "data/Lookups.h"
#include "data/Members.h"

namespace game {

void DataInit::Init() {
    GetLanguageTables();
}

std::vector<LanguageTable> DataInit::GetLanguageTables() {
#define LANGUAGE_TABLE(TABLE) {"DICT_" #TABLE, DICT_##TABLE::Para()},
    return {LANGUAGE_TABLES(LANGUAGE_TABLE)};
#undef LANGUAGE_TABLE
}

std::optional<std::string> DataInit::GetLanguageColumn(const LanguageRow& row, std::string_view columnName) {
    std::optional<std::string> found;
    ForEachMember(row, [&]<class Column>(std::string_view name, const Column& column) {
        if constexpr (std::is_same_v<Column, wire::Text>) {
            if (name == columnName && column.Exists())
                found = column;
        }
    });
    return found;
}

} // namespace game
