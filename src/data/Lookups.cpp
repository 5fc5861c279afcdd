/*
 * Holds the one loaded copy of each table, filled through DataLoader.
 */
#include "data/Lookups.h"

#include "data/DataLoader.h"
#include "engine/core/Log.h"
#include "foundation/Engine.h"

#include <fmt/format.h>

namespace game {

namespace {

void ReportEmpty(std::string_view table) {
    Log::Error(fmt::format("The design table {} could not be loaded and stays empty", table));
}

template <class Table>
Table LoadOrEmpty() {
    if (std::optional<Table> file = DataLoader::Load<Table>())
        return std::move(*file);
    ReportEmpty(Table::kName);
    return {};
}

} // namespace

template <class Table>
const RowMap<typename Table::Row>& Lookup<Table>::Para() {
    // Initialised once, even with several threads; a failed load is kept as an empty table and not
    // tried again.
    static const Table file = LoadOrEmpty<Table>();
    return file.Para;
}

// Para() is defined only here, so a table in neither list fails to link.
#define INSTANTIATE_LOOKUP(TABLE) template struct Lookup<TABLE>;
LOOKED_UP_TABLES(INSTANTIATE_LOOKUP)
LANGUAGE_TABLES(INSTANTIATE_LOOKUP)

} // namespace game
