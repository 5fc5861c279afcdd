#pragma once

#include "data/Lookups.h"
#include "foundation/Engine.h"

namespace game {

struct ChapterIconData {
    bool m_unlock = false;
    bool m_hasEvent_Boss = false; ///< The level before it in the chapter grants a boss.

    bool operator==(const ChapterIconData&) const = default;
};

/// An entry for each level of a chapter, in table order, for a player who is at that number within it.
std::vector<ChapterIconData> ChapterStrip(const RowMap<LEVEL_DATA>& levels, int chapter, int reached);

/// One level on the strip of its chapter.
class ChapterIcon final : public Component {
public:
    void SetData(const ChapterIconData& data);

private:
    Ref<GameObject> m_lock;
    Ref<GameObject> m_unlock;
    Ref<GameObject> m_lockBig;
    Ref<GameObject> m_unlockBig;
    Ref<GameObject> m_tips_boss;

    AUTHORED_FIELDS(ChapterIcon, Component, m_lock, m_unlock, m_lockBig, m_unlockBig, m_tips_boss)
};

} // namespace game
