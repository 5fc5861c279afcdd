/*
 * Marks a level's loot when play begins. One list of markable pieces is passed from step to step,
 * and a piece that is marked high-price leaves it, so it cannot be drawn as a diamond carrier as
 * well. The level's row sets the ratio and the number of diamonds.
 */
#include "gameplay/level/DropItemController.h"

#include "foundation/logging/Debugger.h"
#include "gameplay/fever/FeverController.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/loot/BootyStruct.h"
#include "player/ObjLevel.h"

namespace game {

namespace {

using Pieces = std::vector<Ref<BootyStruct>>;

/// These two take what they mark out of `candidates`, and return how many that is.
int MarkHighPrice(Pieces& candidates, float ratio) {
    int marked = 0;
    // Walks backwards, so erasing a piece moves only those already visited and none is skipped.
    // Each piece is drawn on its own, so the number marked varies around the ratio.
    for (auto index = std::ssize(candidates) - 1; index >= 0; --index) {
        if (Random::Value() >= ratio)
            continue;
        candidates[index]->SetCarryObjState(EBootyCarryState::HighPriceObj);
        candidates.erase(candidates.begin() + index);
        ++marked;
    }
    return marked;
}

int MarkDiamondCarriers(Pieces& candidates, int wanted) {
    int marked = 0;
    // Ends early when the pieces run out: with 3 wanted and 2 candidates, it marks both and
    // returns 2.
    for (; marked < wanted && !candidates.empty(); ++marked) {
        const auto pick = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        (*pick)->SetCarryObjState(EBootyCarryState::CarryDiamondObj);
        candidates.erase(pick);
    }
    return marked;
}

} // namespace

void DropItemController::CreateDropItem() {
    const LEVEL_DATA& level = *Hub().m_levelData->m_DATA;
    Pieces candidates = BootyController::Markable(Hub().m_bootyController->m_enabledBootys);

    const int highPrice = MarkHighPrice(candidates, level.HIGH_PRICE_RATIO);
    Debugger::Log("本关卡高价值赃物数量:{0}", highPrice);
    Hub().m_feverController->CreateFeverObj();
    const int diamonds = MarkDiamondCarriers(candidates, level.DIAMOND_COUNT);
    Debugger::Log("本关卡携带钻石的赃物数量💎:{0}", diamonds);
}

} // namespace game
