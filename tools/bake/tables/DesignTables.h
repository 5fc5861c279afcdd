#pragma once

#include "bake/Bakery.h"
#include "data/Tables.h"

#include <any>

namespace bake {

/// The rows of content/tables, for any step that needs them: `bakery.Shared<DesignTables>().Rows<game::LEVEL>()`.
/// Rows with mistakes are reported to the bakery and left out. Content without that folder has empty tables.
class DesignTables {
public:
    /// One table as it was imported.
    struct Source {
        std::string_view name;
        std::any file;
        SourcePlace header; ///< Empty when the table has no file.
        std::map<int32_t, SourcePlace> rows;
    };

    explicit DesignTables(Bakery& bakery);

    template <class Table>
    const game::RowMap<typename Table::Row>& Rows() const {
        return std::any_cast<const Table&>(m_sources.at(Table::kName).file).Para;
    }

    /// The line of a row, or that of the column names when there is no such row.
    SourcePlace PlaceOf(std::string_view table, int32_t id) const;

    const std::map<std::string_view, Source>& Sources() const { return m_sources; }

    /// Whether every table was there and had no mistake, so that rows may be checked against each other.
    bool IsComplete() const { return m_complete; }

private:
    std::map<std::string_view, Source> m_sources;
    bool m_complete = false;
};

/// Checks the tables, and writes each as the resource "Data/<TABLE>".
void BakeTables(Bakery& bakery);

} // namespace bake
