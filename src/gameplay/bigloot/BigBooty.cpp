/*
 * Keeps a prize of several pieces and decides who may take hold of it. Robbers join single pieces
 * while no boss holds it; a boss who joins has the robbers taken off and carries the rest whole.
 * The hold lives on the model's carry spot, so Init must find the model before Hold() is used.
 * Joining sets the holder, arrival marks him as waiting, and the state machine reads both. Member
 * lists are rebuilt from m_bootyStructs on request, so a part taken out with RemoveBooty no longer
 * leads to its prerequisites.
 */
#include "gameplay/bigloot/BigBooty.h"

#include "data/Lookups.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/logging/Debugger.h"
#include "gameplay/Placement.h"
#include "gameplay/bigloot/BigBootyStates.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyController.h"
#include "ui/hud/UIBootyController.h"

namespace game {

namespace {

using Pieces = BigBooty::Pieces;

// Lists a piece ahead of its prerequisites. The membership test keeps a prerequisite shared by two
// parts from appearing twice, and ends the recursion if prerequisites lead back to a piece already
// listed.
void AddWithPrerequisites(Ref<BootyStruct> booty, Pieces& members) {
    if (!booty || std::ranges::find(members, booty) != members.end())
        return;
    members.push_back(booty);
    for (const Ref<BootyStruct>& prerequisite : booty->m_preBootys)
        AddWithPrerequisites(prerequisite, members);
}

bool HasPreBootyStructCanUse(const Ref<BootyStruct>& booty) {
    return booty && (booty->CanJoinPeople() || std::ranges::any_of(booty->m_preBootys, HasPreBootyStructCanUse));
}

/// Adds the piece if a robber can join it, and otherwise whatever can be taken off it.
void FindEmptyBootyPart(Ref<BootyStruct> booty, Pieces& found) {
    if (!booty)
        return;
    if (booty->CanJoinPeople()) {
        found.push_back(booty);
        return;
    }
    // Duplicates are not filtered here: a joinable prerequisite shared by two parts stands twice
    // in the list that PeopleJoinToBooty picks from.
    for (const Ref<BootyStruct>& prerequisite : booty->m_preBootys)
        FindEmptyBootyPart(prerequisite, found);
}

Ref<BootyStruct> FindNoFullPeopleBootyPart(const Pieces& members) {
    const auto started =
        std::ranges::find_if(members, [](auto& member) { return member->BigBooty_PeopleCanJoinNoFullBooty(); });
    return started == members.end() ? Ref<BootyStruct>() : *started;
}

/// Pieces that were collected in an earlier run have never been initialised.
bool IsAttached(const Ref<BootyStruct>& part) {
    return part && part->m_init && part->IsInPlace();
}

} // namespace

bool BigBootyHandlingLocationData::SetBoss(const CarryForce& boss) {
    if (HasBoss())
        return false;
    m_carryForceBoss = boss;
    return true;
}

// Since another boss's arrival is ignored and RemoveBoss resets both fields together, m_isWaiting
// goes with a holder.
void BigBootyHandlingLocationData::PeopleArrive(const CarryForce& boss) {
    if (m_carryForceBoss == boss)
        m_isWaiting = true;
}

void BigBootyUnlock::Init(BigBooty& bigBooty) {
    m_bigBooty = bigBooty;
}

// A missing row leaves m_init false, so a later call tries again. The members get their back
// reference before they are registered, and the machine starts last, when the agent that Idle
// switches off is known.
void BigBooty::Init() {
    if (m_init)
        return;
    m_DATA = DICT_BIG_STOLEN_GOODS::Para().Find(static_cast<int>(m_bigBootyId));
    if (!m_DATA) {
        Debugger::LogError("初始化大物件失败,id:{0}", m_bigBootyId);
        return;
    }
    m_isUnlock.Init(*this);
    m_agent = GetComponent<NavMeshAgent>();
    PrepareLoadAgent(m_agent);
    m_bootyObj = GetComponentInChildren<BigBootyObj>();
    m_bootyObj->m_bigBooty = this;

    m_allBootyStructs = GetBootyStructs();
    for (const Ref<BootyStruct>& member : m_allBootyStructs) {
        member->m_bigBooty = this;
        Hub().m_bootyController->CheckBooty(member);
        Hub().m_uiBootyController->CreateBootyBubble(*member);
    }
    m_stateData.m_bootyStruct = this;
    StartBigBootyStates(m_stateMgr);
    m_init = true;
}

Pieces BigBooty::GetBootyStructs() const {
    Pieces members;
    for (const Ref<BootyStruct>& part : m_bootyStructs)
        AddWithPrerequisites(part, members);
    return members;
}

Pieces BigBooty::AttachedMembers() const {
    Pieces members = GetBootyStructs();
    std::erase_if(members, std::not_fn(IsAttached));
    return members;
}

Pieces BigBooty::JoinableMembers() const {
    Pieces joinable;
    for (const Ref<BootyStruct>& part : m_bootyStructs)
        FindEmptyBootyPart(part, joinable);
    return joinable;
}

// Looks at the parts without their prerequisites: once no part is in place, a boss can't join,
// even if a prerequisite is still there.
bool BigBooty::HasStructBooty() const {
    return std::ranges::any_of(m_bootyStructs, IsAttached);
}

bool BigBooty::CanJoinBoss(const CarryForce& carryForce) const {
    return carryForce.m_boss && m_isUnlock.m_isUnlock && HasStructBooty() && !HasBoss();
}

bool BigBooty::CanJoinPeople(const CarryForce&) const {
    return m_isUnlock.m_isUnlock && !HasBoss() && std::ranges::any_of(m_bootyStructs, HasPreBootyStructCanUse);
}

JoinBootyStructResult BigBooty::PeopleJoinToBooty(const CarryForce& carryForce) {
    // A piece that others have started on comes first, so that it fills up before a new one is
    // begun.
    if (const Ref<BootyStruct> started = FindNoFullPeopleBootyPart(GetBootyStructs()))
        return started->PeopleJoinToCarry(carryForce);
    if (const Pieces joinable = JoinableMembers(); !joinable.empty())
        return PickAtRandom(joinable)->PeopleJoinToCarry(carryForce);
    return {.m_carryForce = carryForce};
}

JoinBigBootyResult BigBooty::BossJoinToBooty(const CarryForce& carryForce) {
    // The robbers come off before the boss takes hold, and their list goes back to the caller.
    // SetBoss refuses when somebody already holds the loot; CanJoinBoss tests for that beforehand.
    JoinBigBootyResult join{.m_carryForce = carryForce, .m_bigBooty = this, .m_leaveDatas = RemovePeopleInBooty()};
    join.m_joinResult = Hold().SetBoss(carryForce);
    for (const Ref<BootyStruct>& member : AttachedMembers())
        member->HideRigidbody();
    return join;
}

std::vector<Ref<PeopleObj>> BigBooty::RemovePeopleInBooty() {
    std::vector<Ref<PeopleObj>> removed;
    for (const Ref<BootyStruct>& member : AttachedMembers())
        std::ranges::copy(member->Node().RemoveAllPeople(), std::back_inserter(removed));
    return removed;
}

void BigBooty::BossArrive(const CarryForce& carryForce) {
    Hold().PeopleArrive(carryForce);
    Hub().m_uiBootyController->HideBooty(*this);
}

void BigBooty::RemovePeople() {
    // This clears the waiting mark too, so a loot in Wait goes back to Idle.
    Hold().RemoveBoss();
    RemovePeopleInBooty();
}

void BigBooty::RemoveBooty(BootyStruct& part) {
    std::erase(m_bootyStructs, Ref(part));
}

void BigBooty::OnCarryUp() {
    for (const Ref<BootyStruct>& member : AttachedMembers())
        member->CheckCreateCarryObj();
}

void BigBooty::SetAgentSpeed(float speed) {
    m_agent->SetSpeed(speed);
}

// Parts that pay the same item are merged: two parts paying 5 and 3 of it give one line of 8. The
// first part's reward is copied into the line, so adding to the line leaves the part's own reward
// alone.
std::vector<BootyRewardItem> BigBooty::GetReward() const {
    std::vector<BootyRewardItem> lines;
    for (const Ref<BootyStruct>& part : m_bootyStructs) {
        if (!IsAttached(part) || !part->RecycleReward())
            continue;
        const BootyRewardItem& reward = *part->RecycleReward();
        const auto line = std::ranges::find(lines, reward.ItemId(), &BootyRewardItem::ItemId);
        if (line == lines.end())
            lines.push_back({.m_rewardItem = reward.m_rewardItem, .m_txColor = reward.m_txColor});
        else
            line->m_rewardItem.AddCount(reward.m_rewardItem.Count);
    }
    return lines;
}

// Plays one effect for each merged line, not for each part.
void BigBooty::PlayRecycleRewardFx() const {
    for (const BootyRewardItem& line : GetReward())
        PlayLoadingFx(line.IsDiamond());
}

} // namespace game
