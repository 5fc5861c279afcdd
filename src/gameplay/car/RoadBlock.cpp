/*
 * Builds at most one road block at a random place and fills its slots with loot chosen by the
 * crew's strength. RoadBlockController creates the block, whose Init loads a random piece for each
 * slot, links it back to the block and hands it to the loot and bubble controllers. From then on
 * the list shrinks as pieces are carried up, or is emptied in one go when the car's front bar
 * calls DestroyAllBootys.
 */
#include "gameplay/car/RoadBlock.h"

#include "data/Lookups.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/logging/Debugger.h"
#include "foundation/resources/ObjectManager.h"
#include "framework/helpers/VE3Zuduze.h"
#include "gameplay/Placement.h"
#include "gameplay/Tuning.h"
#include "gameplay/launcher/FireController.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/loot/BootyStruct.h"
#include "ui/hud/UIBootyController.h"

namespace game {

namespace {

constexpr int kRoadBlockGoodsType = 1;

/// A random kind of road-block loot that suits the crew's strength; null when even the lightest is too heavy.
const STOLEN_GOODS_DATA* PickGoods() {
    // The limit is drawn anew for each slot: with a range of 0.5 to 1.5 and a total force of 20 it
    // lies between 10 and 30. Fewer than two values in the row make at() throw.
    const std::vector<float>& range = DICT_CONSTANT::Para()[static_cast<int>(ETuning::RoadBlockStrength)].VALUE5;
    const float heaviest =
        Random::Range(range.at(0), range.at(1)) * static_cast<float>(Hub().m_fireController->m_totalForce);
    const std::vector<const STOLEN_GOODS_DATA*> candidates = RoadBlockGoods(DICT_STOLEN_GOODS::Para(), heaviest);
    return candidates.empty() ? nullptr : PickAtRandom(candidates);
}

// A missing kind, asset or object gives a null result, and Init then leaves that slot empty.
Ref<BootyStruct> FillSlot(Ref<Transform> slot) {
    const STOLEN_GOODS_DATA* goods = PickGoods();
    const CONSTANT_ASSETBUNDLE_DATA* asset =
        goods ? DICT_CONSTANT_ASSETBUNDLE::Para().Find(goods->ASSETBUNDLE) : nullptr;
    const Ref<GameObject> piece =
        asset ? ObjectManager::Instance().InstantiateObject(asset->ASSETBUNDLE, true) : nullptr;
    if (!piece)
        return {};
    PlaceUnder(*piece, slot);
    piece->GetTransform().SetLocalScale(Vec3(1));
    return piece->GetComponent<BootyStruct>();
}

} // namespace

std::vector<const STOLEN_GOODS_DATA*> RoadBlockGoods(const RowMap<STOLEN_GOODS_DATA>& goods, float heaviest) {
    // Weights are gathered without repeats, or kinds that share one would be listed several times.
    // For weights 5, 8, 5 and a limit of 6, this list is 5, 8 and the result holds the two kinds
    // of weight 5. The result points into the table, which must outlive it.
    std::vector<int32_t> weights;
    for (const STOLEN_GOODS_DATA& kind : goods) {
        if (kind.TYPE == kRoadBlockGoodsType && std::ranges::find(weights, kind.WEIGHT) == weights.end())
            weights.push_back(kind.WEIGHT);
    }
    std::vector<const STOLEN_GOODS_DATA*> candidates;
    for (const int32_t weight : weights) {
        if (static_cast<float>(weight) > heaviest)
            continue;
        for (const STOLEN_GOODS_DATA& kind : goods) {
            if (kind.TYPE == kRoadBlockGoodsType && kind.WEIGHT == weight)
                candidates.push_back(&kind);
        }
    }
    return candidates;
}

void RoadBlockRoot::Init() {
    if (m_roadBlockPoints.empty()) {
        Debugger::LogError("初始化路障失败:{0},赃物父节点数量为0");
        return;
    }
    for (const Ref<Transform>& slot : m_roadBlockPoints) {
        if (const Ref<BootyStruct> piece = FillSlot(slot))
            m_bootyStructs.push_back(piece);
    }
    for (const Ref<BootyStruct>& piece : m_bootyStructs) {
        piece->m_roadBlock = this;
        piece->m_onCarryUp.Add(this, &RoadBlockRoot::OnBootyBeCarry);
        Hub().m_bootyController->CheckBooty(piece);
        Hub().m_uiBootyController->CreateBootyBubble(*piece);
    }
    CheckAddBootys();
}

void RoadBlockRoot::CheckAddBootys() {
    // An empty list, or one with only null entries, gives true.
    m_carryAllBootys = std::ranges::none_of(
        m_bootyStructs, [](const auto& piece) { return piece && !piece->m_stateData.m_beCarryMove; });
}

void RoadBlockRoot::OnBootyBeCarry(BootyStruct& booty) {
    std::erase(m_bootyStructs, Ref(booty));
    CheckAddBootys();
}

void RoadBlockRoot::DestroyAllBootys() {
    // Several pieces of one block can touch the bar, so a second call does nothing.
    if (std::exchange(m_beDestroy, true))
        return;
    // The list is moved out first, so an OnBootyBeCarry during the loop would erase from the
    // emptied member and not from the list being walked.
    for (const Ref<BootyStruct>& piece : std::exchange(m_bootyStructs, {})) {
        if (!piece)
            continue;
        Hub().m_uiBootyController->DestroyBooty(*piece);
        // At once, or a carrier who arrives in the rest of the frame would give the piece a new bubble.
        DestroyNow(piece->Owner());
    }
    if (m_crashFx)
        m_crashFx->Play();
}

void RoadBlockController::InitSelf() {
    // Not every level has a road block: without the parent there is none, and that is no error.
    if (!m_roadBlockParent)
        return;
    m_roadBlockPossiblePosition = VE3Zuduze::GetChildren(m_roadBlockParent);
    if (m_roadBlockPossiblePosition.empty()) {
        Debugger::LogError("可以创建的路障点数量为0，无法创建路障");
        return;
    }
    if (!m_roadBlockPrefab) {
        Debugger::LogError("路障预制件为空,无法创建路障");
        return;
    }
    const Ref<Transform> place = PickAtRandom(m_roadBlockPossiblePosition);
    m_roadBlock = Instantiate(m_roadBlockPrefab, place);
    PlaceUnder(m_roadBlock->Owner(), place);
    // Runs once the block is in place, so that the pieces and their bubbles are made at its final
    // position.
    m_roadBlock->Init();
}

} // namespace game
