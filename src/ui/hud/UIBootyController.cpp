/*
 * Each change in a piece's carriers either removes its bubble or refreshes it, creating one if
 * `BubbleOf` finds none, so a piece never has two.
 */
#include "ui/hud/UIBootyController.h"

#include "gameplay/loot/BootyStruct.h"
#include "ui/hud/UIBootyBubble.h"

namespace game {

void UIBootyController::UpdateBooty(Ref<BootyStruct> booty) {
    if (!booty->m_isUnlock || booty->IsFull() || booty->m_movingForce <= 0)
        return DestroyBooty(booty);
    Ref<UIBootyBubble> bubble = BubbleOf(booty);
    if (!bubble) {
        bubble = Instantiate(m_bootyBubblePrefab, m_bootyBubbleParent);
        bubble->SetData(booty);
        m_bootyBubbles.push_back(bubble);
    }
    bubble->UpdateForce();
    // Must follow `SetData`, which leaves a new bubble with its figures hidden.
    bubble->ShowForce();
}

void UIBootyController::DestroyBooty(Ref<BootyStruct> booty) {
    if (const Ref<UIBootyBubble> bubble = BubbleOf(booty)) {
        // Leaves the list before it is destroyed, so `Bubbles()` does not hand it out.
        std::erase(m_bootyBubbles, bubble);
        Destroy(bubble->Owner());
    }
}

Ref<UIBootyBubble> UIBootyController::BubbleOf(Ref<BootyStruct> booty) const {
    for (const Ref<UIBootyBubble>& bubble : m_bootyBubbles) {
        if (bubble->m_bootyStruct == booty)
            return bubble;
    }
    return {};
}

} // namespace game
