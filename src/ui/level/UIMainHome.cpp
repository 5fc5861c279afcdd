/*
 * Rebuilds the level list, clearing the old items first so that a repeated InitSelf does not
 * double them.
 */
#include "ui/level/UIMainHome.h"

#include "player/GameSaver.h"

namespace game {

void UILevelManager::InitSelf() {
    VE3Zuduze::DestroyChildren(m_levelParent);
    m_levelItems.clear();

    // Sorting pointers leaves the saved order alone and gives the items the levels themselves.
    std::vector<ObjLevel*> levels;
    for (ObjLevel& level : GameSaver::Instance().Recoder.m_levelMgr.m_levels)
        levels.push_back(&level);
    std::ranges::sort(levels, {}, [](const ObjLevel* level) { return level->m_DATA->ID; });

    for (ObjLevel* level : levels) {
        m_levelItems.push_back(Instantiate(m_levelPrefab, m_levelParent));
        m_levelItems.back()->SetData(*level);
    }
}

} // namespace game
