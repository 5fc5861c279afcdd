/*
 * Reads the tab-separated files of the tables folder into type-erased records, one for each table
 * type, and writes those records out as serialised resources. `TypeOf` pairs a table's empty
 * record with the `AddRow` of the same type, so the import itself needs no templates. The
 * constructor runs it in nested `Attempt` calls: a mistake in a row costs that row, one in the
 * header costs the table. `BakeTables` then compares the rows with each other only if the import
 * was complete, and encodes what was read.
 */
#include "bake/tables/DesignTables.h"

#include "bake/tables/Sheet.h"
#include "bake/tables/TableChecks.h"
#include "bake/tables/Translations.h"
#include "data/Members.h"
#include "data/VormiDataSerializer.h"

#include <fmt/format.h>

namespace bake {

namespace {

using Source = DesignTables::Source;
using Cells = std::map<std::string_view, std::string_view>;

/// What the import needs to know of a table's type.
struct TableType {
    std::string_view name;
    std::any emptyFile;
    std::set<std::string_view> columns;
    /// Adds a row to the file record and returns its id, which is `position` unless the cells give one.
    int32_t (*addRow)(std::any& file, const Cells& cells, int32_t position, SourcePlace place);
};

// A column without a cell leaves the member at the row type's default. `ReadCell` knows nothing of
// lines or columns, so its error is caught here and thrown again with both.
template <class Member>
void ReadColumn(const Cells& cells, std::string_view column, Member& member, SourcePlace place) {
    try {
        if (const auto cell = cells.find(column); cell != cells.end())
            ReadCell(cell->second, member);
    } catch (const std::invalid_argument& error) {
        FailAt(place, column, error.what());
    }
}

template <class Table>
int32_t AddRow(std::any& file, const Cells& cells, int32_t position, SourcePlace place) {
    typename Table::Row row;
    // Set before the cells are read, so that an ID cell replaces it. Without an ID column the
    // third row gets the id 3.
    row.ID = position;
    game::ForEachMember(row, [&](std::string_view column, auto& member) { ReadColumn(cells, column, member, place); });
    if (!std::any_cast<Table&>(file).Para.Add({row.ID, row}))
        FailAt(place, "ID", std::to_string(row.ID) + " is the id of an earlier row");
    return row.ID;
}

template <class Table>
TableType TypeOf() {
    TableType type{Table::kName, Table(), {}, &AddRow<Table>};
    const typename Table::Row row;
    game::ForEachMember(row, [&](std::string_view column, const auto&) { type.columns.insert(column); });
    return type;
}

std::vector<TableType> AllTableTypes() {
#define TYPE_OF(TABLE) TypeOf<game::TABLE>(),
    return {ALL_TABLES(TYPE_OF)};
#undef TYPE_OF
}

void CheckHeader(const Sheet::Line& header, const TableType& type) {
    for (const std::string& column : header.cells) {
        if (!type.columns.contains(column))
            FailAt(header.place, column, fmt::format("{} has no such column", type.name));
        if (std::ranges::count(header.cells, column) > 1)
            FailAt(header.place, column, "it is named twice");
    }
}

/// The cells of a row that are not empty, by the names of their columns.
Cells CellsOf(const Sheet::Line& row, const Sheet::Line& header) {
    Cells cells;
    for (size_t i = 0; i < row.cells.size(); ++i) {
        // Comes before the width check, so tabs left over at the end of a row do no harm.
        if (row.cells[i].empty())
            continue;
        if (i >= header.cells.size())
            FailAt(row.place, std::to_string(i + 1), "the row has more cells than there are columns");
        cells.emplace(header.cells[i], row.cells[i]);
    }
    // Without this the row would quietly take its position as its id.
    if (std::ranges::count(header.cells, "ID") > 0 && !cells.contains("ID"))
        FailAt(row.place, "ID", "it is empty");
    return cells;
}

void Import(Bakery& bakery, const ContentFile& file, const TableType& type, Source& source) {
    const Sheet sheet(file);
    CheckHeader(sheet.header, type);
    // Set only once the header has passed: `BakeTables` skips a table whose place is still empty.
    source.header = sheet.header.place;
    int32_t position = 0;
    for (const Sheet::Line& row : sheet.rows) {
        bakery.Attempt([&] {
            const int32_t id = type.addRow(source.file, CellsOf(row, sheet.header), ++position, row.place);
            // Reached only when `addRow` did not throw, so `PlaceOf` falls back to the header for
            // a row that was left out.
            source.rows.emplace(id, row.place);
        });
    }
}

const ContentFile& FileOf(const TableType& type, const std::vector<ContentFile>& files) {
    const auto file = std::ranges::find(files, type.name, &ContentFile::name);
    if (file == files.end())
        throw ContentError(fmt::format("tables/{}.tsv is missing", type.name));
    return *file;
}

std::string Encode(const std::any& file) {
    const game::VormiDataSerializer model;
    game::wire::Writer writer;
    model.Serialize(model.GetKeyImpl(file.type()), file, writer);
    return writer.Bytes();
}

} // namespace

DesignTables::DesignTables(Bakery& bakery) {
    const size_t earlierErrors = bakery.Errors().size();
    const std::vector<ContentFile> files = bakery.List("tables", ".tsv");
    for (const TableType& type : AllTableTypes()) {
        // Entered even when there are no files, because `Rows` and `PlaceOf` use `at`, which
        // throws for a name that is not there.
        Source& source = m_sources[type.name] = {type.name, type.emptyFile};
        if (!files.empty())
            bakery.Attempt([&] { Import(bakery, FileOf(type, files), type, source); });
    }
    for (const ContentFile& file : files) {
        if (!m_sources.contains(file.name))
            bakery.Attempt([&] { throw ContentError("the game has no table of this name", file.Line(1)); });
    }
    m_complete = !files.empty() && bakery.Errors().size() == earlierErrors;
}

SourcePlace DesignTables::PlaceOf(std::string_view table, int32_t id) const {
    const Source& source = m_sources.at(table);
    const auto row = source.rows.find(id);
    return row != source.rows.end() ? row->second : source.header;
}

void BakeTables(Bakery& bakery) {
    const DesignTables& tables = bakery.Shared<DesignTables>();
    // With a row left out, references to it would be reported as mistakes too.
    if (tables.IsComplete()) {
        CheckTables(bakery);
        CheckTableTranslations(bakery);
    }
    for (const auto& [name, source] : tables.Sources()) {
        if (source.header)
            bakery.AddResource(fmt::format("Data/{}", name), Encode(source.file));
    }
}

} // namespace bake
