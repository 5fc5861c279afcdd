/*
 * Works out a chapter's strip from the level table and shows one entry of it as an icon.
 */
#include "ui/level/ChapterIcon.h"

#include "framework/helpers/VE3Zuduze.h"

namespace game {

std::vector<ChapterIconData> ChapterStrip(const RowMap<LEVEL_DATA>& levels, int chapter, int reached) {
    std::vector<ChapterIconData> strip;
    bool afterBoss = false;
    for (const LEVEL_DATA& level : levels) {
        if (level.CHAPTER.size() != 2 || level.CHAPTER[0] != chapter)
            continue;
        // `afterBoss` still speaks of the chapter's previous level here. If level 2 grants a boss,
        // level 3 gets the flag; with `reached` 3, levels 1 to 3 are unlocked and 4 is locked.
        strip.push_back({.m_unlock = level.CHAPTER[1] <= reached, .m_hasEvent_Boss = afterBoss});
        afterBoss = DICT_BOSS::Para().FindBy(&BOSS_DATA::ITEM_ID, level.UNLOCK_BOSS) != nullptr;
    }
    return strip;
}

void ChapterIcon::SetData(const ChapterIconData& data) {
    // Bound by position, so the order of the fields in `ChapterIconData` matters.
    const auto [unlocked, boss] = data;
    VE3Zuduze::SetObjActive(m_lock, !boss && !unlocked);
    VE3Zuduze::SetObjActive(m_unlock, !boss && unlocked);
    VE3Zuduze::SetObjActive(m_lockBig, boss && !unlocked);
    VE3Zuduze::SetObjActive(m_unlockBig, boss && unlocked);
    VE3Zuduze::SetObjActive(m_tips_boss, boss);
}

} // namespace game
