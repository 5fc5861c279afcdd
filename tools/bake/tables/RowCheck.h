#pragma once

#include "bake/tables/DesignTables.h"

namespace bake {

/// Reports what is wrong with one row, or with a table as a whole, and goes on.
class RowCheck {
public:
    RowCheck(Bakery& bakery, SourcePlace place) : m_bakery(bakery), m_place(place) {}

    /// Returns `holds`, so that further checks can depend on it.
    bool That(bool holds, std::string_view column, std::string_view complaint) const;
    bool Positive(std::string_view column, double value) const { return That(value > 0, column, "must be above 0"); }
    bool Pair(std::string_view column, size_t size) const { return That(size == 2, column, "needs two numbers"); }

    template <class Target>
    void Names(std::string_view column, int32_t id) const {
        Names(column, Target::kName, id);
    }

    template <class Target>
    void NamesUnlessZero(std::string_view column, int32_t id) const {
        if (id != 0)
            Names(column, Target::kName, id);
    }

    /// For the tables whose rows are owned through a bag item.
    template <class Target>
    void NamesItemOf(std::string_view column, int32_t item) const {
        That(m_bakery.Shared<DesignTables>().Rows<Target>().FindBy(&Target::Row::ITEM_ID, item), column,
             "no row of " + std::string(Target::kName) + " has the ITEM_ID " + std::to_string(item));
    }

private:
    void Names(std::string_view column, std::string_view table, int32_t id) const;

    Bakery& m_bakery;
    SourcePlace m_place;
};

/// Calls `visit(row, check)` for each row of the table.
template <class Table, class Visitor>
void CheckEachRow(Bakery& bakery, Visitor visit) {
    const DesignTables& tables = bakery.Shared<DesignTables>();
    for (const typename Table::Row& row : tables.Rows<Table>())
        visit(row, RowCheck(bakery, tables.PlaceOf(Table::kName, row.ID)));
}

/// A check whose complaints point at the table's column names.
template <class Table>
RowCheck CheckWhole(Bakery& bakery) {
    return {bakery, bakery.Shared<DesignTables>().Sources().at(Table::kName).header};
}

} // namespace bake
