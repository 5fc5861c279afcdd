#pragma once

#include "engine/core/Event.h"
#include "gameplay/loot/BootyCarryState.h"
#include "gameplay/loot/BootyObj.h"
#include "gameplay/loot/BootyPreposition.h"
#include "gameplay/loot/BootyRewardItem.h"
#include "gameplay/loot/BootyStates.h"
#include "gameplay/loot/EBootyId.h"

namespace game {

class BigBooty;
class RoadBlockRoot;
struct CONSTANT_ASSETBUNDLE_DATA;

struct JoinBootyStructResult {
    bool m_joinResult = false;
    CarryForce m_carryForce;
    Ref<BootyStruct> m_bootyStruct;
    Ref<BootyHandlingLocation> m_carryLocation;
    std::vector<Ref<PeopleObj>> m_leaveDatas; ///< The robbers that this join pushed out.
};

/// One piece of loot. Carriers claim its slots and walk up; once those who have arrived reach its weight it travels
/// to the car on its own agent, and they ride along. The component is destroyed when the piece has been delivered.
class BootyStruct final : public Component {
public:
    /// Once. A piece without its table rows, or one collected in an earlier run, stays uninitialised.
    void Init();
    void Tick() { m_stateMgr.Update(); }

    bool CanJoinPeople();
    /// Robbers have started on it and there is room for another.
    bool BigBooty_PeopleCanJoinNoFullBooty() { return CanJoinPeople() && !IsEmpty(); }
    bool CanJoinBoss(const CarryForce& carryForce);
    /// A robber who is strong enough alone pushes the others out. Without a slot for him nothing changes.
    JoinBootyStructResult PeopleJoinToCarry(const CarryForce& carryForce);
    JoinBootyStructResult BossJoinToBooty(const CarryForce& carryForce);
    /// The nearest free side slot, the earlier of two equally near.
    Ref<BootyHandlingLocation> GetNearingLocation(const CarryForce& carryForce) const;
    void PeopleArrive(BootyHandlingLocation& location, const CarryForce& carryForce);
    void RemovePeople(Ref<BootyHandlingLocation> location);
    /// The police have caught a carrier: every robber lets go, and the piece can be claimed anew.
    void DropOnCatch();

    /// The carriers that have arrived reach the weight.
    bool CanMove() const;
    bool IsFull() const { return m_movingForce >= Weight(); }
    bool IsEmpty() const { return m_movingForce == 0; }
    float GetLeftMass() const { return std::max(0.f, Weight() - m_movingForce); }
    float Weight() const;
    std::string GetForceString() const;
    /// Neither collected in an earlier run nor lifted in this one.
    bool IsInPlace() const { return !m_alreadyCarry && !m_stateData.m_beCarryMove; }
    bool CanBeMarked() const;
    BootyPrefabNode& Node() const { return *m_bootyObj->m_bootyNode; }

    void HideRigidbody();
    void ShowRigidbody() { m_bootyObj->SetSolid(true); }
    void ToIdle() { m_bootyObj->OnIdle(); }
    /// Turns the piece into a load, by itself or as a member of a big loot.
    void CheckCreateCarryObj();
    void OnCarryUp();
    void OnPreBootyUnlock();
    void SetAgentSpeed(float speed);
    void SetRecycleReward();
    void SetCarryObjState(EBootyCarryState carryState);
    /// Empty when the row's reward is malformed; such a piece pays nothing.
    std::optional<BootyRewardItem>& RecycleReward() { return m_recycleReward; }

    Ref<BootyObj> m_bootyObj;
    EBootyId m_bootyId = EBootyId::None;
    const STOLEN_GOODS_DATA* m_DATA = nullptr;
    const CONSTANT_ASSETBUNDLE_DATA* m_ASSETBUNDLE = nullptr;
    Ref<NavMeshAgent> m_agent;
    int m_bootyIndexId = 0;      ///< Its id in the level's loot file and in saves.
    bool m_alreadyCarry = false; ///< Collected in an earlier run.
    BootyStateData m_stateData;
    bool m_init = false;
    bool m_isUnlock = true;
    Ref<BigBooty> m_bigBooty;
    std::vector<Ref<BootyStruct>> m_preBootys; ///< What must be lifted first.
    BootyPreposition m_preBootyData;
    Ref<RoadBlockRoot> m_roadBlock;
    BootyCarryState m_carryObj;
    EFxType m_afterCarryFx = EFxType::None;
    float m_movingForce = 0;         ///< Of the carriers that hold a slot, arrived or not.
    Event<BootyStruct&> m_onCarryUp; ///< Raised at the first lift only.

private:
    bool LookUpRows();
    void InitModel();
    void InitPrerequisites();
    void PutOnGround();
    /// What lay on a piece that an earlier run has collected would otherwise hang in the air.
    void LetDownPrerequisites();
    void Seat(JoinBootyStructResult& join, Ref<BootyHandlingLocation> slot, float otherForces);

    StateMgrBase m_stateMgr{&m_stateData};
    Ref<BootyHighQualityFx> m_highPriceFxObj;
    Ref<BootyFxParent> m_bootyFxParent;
    std::optional<BootyRewardItem> m_recycleReward;

    AUTHORED_FIELDS(BootyStruct, Component, m_bootyId, m_agent, m_bootyIndexId, m_preBootys, m_afterCarryFx)
};

} // namespace game
