#pragma once

#include <any>
#include <optional>
#include <string_view>
#include <typeindex>

namespace game {

/// Reads table files from the built-in resources. Game code uses the lookups, which keep what was read.
class DataLoader {
public:
    /// Reads and decodes the table's file anew. None when it is missing, or damaged; only the latter is logged.
    template <class Table>
    static std::optional<Table> Load() {
        std::any file = Load(Table::kName, typeid(Table));
        if (!file.has_value())
            return std::nullopt;
        return std::any_cast<Table>(std::move(file));
    }

private:
    static std::any Load(std::string_view name, std::type_index type);
};

} // namespace game
