#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

struct LevelData_Booty {
    int32_t m_bootyIndexId = 0;
};

/// What a level's loot file holds: the pieces against which the level's collected share is counted.
struct LevelData {
    int32_t m_bootyIndexIdCounter = 10000; ///< The id that an editor would give to the next piece.
    std::vector<LevelData_Booty> m_bootys;

    /// Reads an MS-NRBF stream. Empty when its root is of another class; throws a `ContentError` when it is broken.
    static std::optional<LevelData> Decode(std::string_view bytes);

    bool Lists(int32_t bootyIndexId) const;
};

} // namespace game
