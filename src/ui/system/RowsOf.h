#pragma once

#include "data/RowMap.h"

namespace game {

/// A table's rows in their order, as a list takes them.
template <class Row>
std::vector<Row> RowsOf(const RowMap<Row>& table) {
    std::vector<Row> rows;
    for (const Row& row : table)
        rows.push_back(row);
    return rows;
}

} // namespace game
