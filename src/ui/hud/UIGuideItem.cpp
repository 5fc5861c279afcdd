/*
 * Ties a tap on the tutorial's mask to the phase that starts play.
 */
#include "ui/hud/UIGuideItem.h"

#include "gameplay/level/GameController.h"

namespace game {

void UIGuideItem::CreationStep() {
    if (m_clickMask)
        m_clickMask->m_onClick = [] { Hub().Phase().SetGamePhase(EGamePhaseState::Gaming); };
}

} // namespace game
