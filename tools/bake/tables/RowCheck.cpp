/*
 * Turns a condition that fails into an error at the row's line, and lets the caller go on.
 */
#include "bake/tables/RowCheck.h"

#include "bake/tables/Sheet.h"

#include <fmt/format.h>

namespace bake {

bool RowCheck::That(bool holds, std::string_view column, std::string_view complaint) const {
    if (!holds)
        m_bakery.Attempt([&] { FailAt(m_place, column, complaint); });
    return holds;
}

void RowCheck::Names(std::string_view column, std::string_view table, int32_t id) const {
    // `rows` has only the ids that were imported.
    if (!m_bakery.Shared<DesignTables>().Sources().at(table).rows.contains(id))
        That(false, column, fmt::format("{} has no row {}", table, id));
}

} // namespace bake
