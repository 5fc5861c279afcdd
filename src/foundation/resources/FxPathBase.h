#pragma once

#include <map>
#include <optional>
#include <string>

namespace game {

/// From an effect type to the asset path of its template. Gameplay fills the table.
class FxPathBase {
public:
    static std::optional<std::map<int, std::string>>& m_fxDict();

    /// Empty for type 0 and before there is a table; for a type that the table lacks too, which is logged.
    static std::string GetFxPath(int type);
};

} // namespace game
