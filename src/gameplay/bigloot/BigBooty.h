#pragma once

#include "gameplay/loot/BootyStruct.h"

namespace game {

/// Row ids of BIG_STOLEN_GOODS: the two slides.
enum class EBigBootyId : int32_t { None = 0, 滑梯1 = 2050001, 滑梯2 = 2050002 };

struct BIG_STOLEN_GOODS_DATA;

/// Who holds a big loot.
struct BigBootyHandlingLocationData {
    bool HasBoss() const { return m_carryForceBoss.has_value(); }
    /// Takes hold only when nobody does.
    bool SetBoss(const CarryForce& boss);
    /// Counts only for the holder.
    void PeopleArrive(const CarryForce& boss);
    void RemoveBoss() { *this = {}; }

    std::optional<CarryForce> m_carryForceBoss;
    bool m_isWaiting = false;
};

/// Where a boss stands to carry a big loot.
class BigBootyHandlingLocation final : public Component {
public:
    BigBootyHandlingLocationData m_locationData;
};

class BigBootyNode final : public Component {
public:
    Ref<Transform> m_headTf;
    Ref<BigBootyHandlingLocation> m_bossCarryNode;

    AUTHORED_FIELDS(BigBootyNode, Component, m_headTf, m_bossCarryNode)
};

/// The model of a big loot, with its parts below it.
class BigBootyObj final : public ThrownModel {
public:
    Ref<BigBooty> m_bigBooty;
    Ref<BigBootyNode> m_node;

    AUTHORED_FIELDS(BigBootyObj, ThrownModel, m_node)
};

struct BigBootyUnlock {
    void Init(BigBooty& bigBooty);

    bool m_isUnlock = true;
    Ref<BigBooty> m_bigBooty;
};

struct JoinBigBootyResult {
    bool m_joinResult = false;
    CarryForce m_carryForce;
    Ref<BigBooty> m_bigBooty;
    std::vector<Ref<PeopleObj>> m_leaveDatas; ///< The robbers taken off its members.
};

using BigBootyStateData = LoadStateData<BigBooty>;

/// A prize made of several pieces. Robbers take it part by part; only a boss carries what is left of it whole.
/// Its members are its parts and all their prerequisites.
class BigBooty final : public Component {
public:
    using Pieces = std::vector<Ref<BootyStruct>>;

    void Init();
    void Tick() { m_stateMgr.Update(); }

    /// The members that still exist, each once, depth first.
    Pieces GetBootyStructs() const;
    bool HasBoss() const { return Hold().HasBoss(); }
    bool HasStructBooty() const;
    bool CanJoinBoss(const CarryForce& carryForce) const;
    bool CanJoinPeople(const CarryForce& carryForce) const;

    /// Gives a robber a member: one that others have started on, or else any that can be taken.
    JoinBootyStructResult PeopleJoinToBooty(const CarryForce& carryForce);
    JoinBigBootyResult BossJoinToBooty(const CarryForce& carryForce);
    void BossArrive(const CarryForce& carryForce);
    bool CanMove() const { return Hold().m_isWaiting; }
    /// The boss lets go.
    void RemovePeople();
    void RemoveBooty(BootyStruct& part);

    void OnCarryUp();
    void SetAgentSpeed(float speed);
    /// One line for each item that the parts still in place pay.
    std::vector<BootyRewardItem> GetReward() const;
    void PlayRecycleRewardFx() const;

    BigBootyHandlingLocation& CarrySpot() const { return *m_bootyObj->m_node->m_bossCarryNode; }
    BigBootyHandlingLocationData& Hold() const { return CarrySpot().m_locationData; }

    EBigBootyId m_bigBootyId = EBigBootyId::None;
    const BIG_STOLEN_GOODS_DATA* m_DATA = nullptr;
    Ref<NavMeshAgent> m_agent;
    Ref<BigBootyObj> m_bootyObj;
    Pieces m_bootyStructs;    ///< The parts that no robber has lifted.
    Pieces m_allBootyStructs; ///< The members at the start.
    BigBootyUnlock m_isUnlock;
    BigBootyStateData m_stateData;
    bool m_init = false;

private:
    /// The members that are in play and have not been lifted.
    Pieces AttachedMembers() const;
    Pieces JoinableMembers() const;
    std::vector<Ref<PeopleObj>> RemovePeopleInBooty();

    StateMgrBase m_stateMgr{&m_stateData};

    AUTHORED_FIELDS(BigBooty, Component, m_bigBootyId, m_agent, m_bootyObj, m_bootyStructs)
};

} // namespace game
