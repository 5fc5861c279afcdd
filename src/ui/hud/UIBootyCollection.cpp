/*
 * Shows progress towards the level's goal, or the finished notice in its place; `InitSelf` hides
 * both until the first refresh.
 */
#include "ui/hud/UIBootyCollection.h"

#include "gameplay/level/GameController.h"

namespace game {

void UIBootyCollection::InitSelf() {
    SetAllActive(m_collectingObjs, false);
    SetAllActive(m_collectionFinishObjs, false);
}

void UIBootyCollection::RefreshUI() {
    const BootyCollectionManager& collection = Hub().m_bootyCount;
    ShowFinished(collection.CollectionFinish());
    if (collection.CollectionFinish())
        return;
    // At a share of 0.5 the label reads 50% while the bar is filled to 0.47.
    const float share = collection.GetCollectionPer();
    VE3Zuduze::SetText(m_collectionPercent, "{0}%", WholePercent(share));
    VE3Zuduze::SetValue(m_collectionSlider, GoalBarFill(share));
}

void UIBootyCollection::ShowFinished(bool finished) {
    SetAllActive(m_collectingObjs, !finished);
    SetAllActive(m_collectionFinishObjs, finished);
}

} // namespace game
