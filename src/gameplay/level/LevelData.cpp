/*
 * Reads a level's loot ids and id counter from NRBF bytes, and tells whether an id is among them.
 */
#include "gameplay/level/LevelData.h"

#include "engine/formats/Nrbf.h"

#include <algorithm>

namespace game {

std::optional<LevelData> LevelData::Decode(std::string_view bytes) {
    const engine::Value root = engine::ReadNrbf(bytes);
    // A root that is not a LevelData object gives an empty result and not a half-filled one.
    if (!engine::IsNrbfObject(root, "LevelData"))
        return {};
    LevelData data{.m_bootyIndexIdCounter = root.Require("m_bootyIndexIdCounter").AsInt()};
    for (const engine::Value& booty : root.Require("m_bootys").Items())
        data.m_bootys.push_back({booty.Require("m_bootyIndexId").AsInt()});
    return data;
}

bool LevelData::Lists(int32_t bootyIndexId) const {
    return std::ranges::find(m_bootys, bootyIndexId, &LevelData_Booty::m_bootyIndexId) != m_bootys.end();
}

} // namespace game
