/*
 * Fills and shows the bar of a running level; both counters start afresh from the bag on each
 * `Show`.
 */
#include "ui/hud/UIGameRunning.h"

#include "gameplay/level/GameController.h"
#include "player/ObjLevel.h"
#include "ui/ScreenTools.h"

namespace game {

void UIGameRunning::Show() {
    m_go->SetActive(true);
    m_gold->InitSelf();
    m_diamond->InitSelf();
    const LEVEL_DATA& level = *Hub().m_runtimeLevelData->m_levelData->m_DATA;
    VE3Zuduze::SetText(m_levelNameTx, level.NAME);
    // The second entry is the number within the chapter; with fewer than two, the label keeps its
    // former text.
    if (level.CHAPTER.size() >= 2)
        VE3Zuduze::SetText(m_currentLevel, level.CHAPTER[1]);
    VE3Zuduze::SetText(m_nextLevel, level.NEXT_LEVEL_TX);
}

void RestartButton::CreationStep() {
    WhenClicked(GetComponent<Button>(), this, [] { Hub().ReStartGame(); });
}

} // namespace game
