#pragma once

#include "foundation/Engine.h"
#include "framework/IInitSelf.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BootyStruct;
struct STOLEN_GOODS_DATA;
template <class Row>
class RowMap;

/// The kinds of road-block loot in `goods` no heavier than `heaviest`, by weight: the weights in the order in which the
/// table first has them, each with its rows in table order. The seeded pick among them depends on that order.
std::vector<const STOLEN_GOODS_DATA*> RoadBlockGoods(const RowMap<STOLEN_GOODS_DATA>& goods, float heaviest);

/// A row of loot across the road, as heavy as the crew can manage. It must be cleared before the car gets there.
class RoadBlockRoot final : public Component {
public:
    void Init();
    void CheckAddBootys();
    void OnBootyBeCarry(BootyStruct& booty);
    /// The crash: whatever has not been lifted is lost.
    void DestroyAllBootys();
    bool IsStanding() const { return !m_carryAllBootys && !m_beDestroy; }

    std::vector<Ref<Transform>> m_roadBlockPoints;
    std::vector<Ref<BootyStruct>> m_bootyStructs; ///< Those not yet lifted.
    Ref<ParticleSystem> m_crashFx;
    bool m_carryAllBootys = false;
    bool m_beDestroy = false;

    AUTHORED_FIELDS(RoadBlockRoot, Component, m_roadBlockPoints, m_crashFx)
};

/// Puts the level's road block on one of the places below `m_roadBlockParent`. A level without that parent has none.
class RoadBlockController final : public Component, public IInitSelf {
public:
    void InitSelf() override;

    Ref<Transform> m_roadBlockParent;
    std::vector<Ref<Transform>> m_roadBlockPossiblePosition;
    Ref<RoadBlockRoot> m_roadBlockPrefab;
    Ref<RoadBlockRoot> m_roadBlock;

    AUTHORED_FIELDS(RoadBlockController, Component, m_roadBlockParent, m_roadBlockPrefab)
};

} // namespace game
