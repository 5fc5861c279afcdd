#pragma once

#include "data/Tables.h"

namespace game {

/// The rows of one table, as `DICT_<TABLE>::Para()`.
template <class Table>
struct Lookup {
    /// Loads the table on first use and keeps it for the run. A table that cannot be loaded is logged once and empty.
    static const RowMap<typename Table::Row>& Para();
};

#define DECLARE_LOOKUP(TABLE) using DICT_##TABLE = Lookup<TABLE>;
LOOKED_UP_TABLES(DECLARE_LOOKUP)
LANGUAGE_TABLES(DECLARE_LOOKUP)
#undef DECLARE_LOOKUP

} // namespace game
