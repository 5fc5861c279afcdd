/*
 * Holds a piece of loot together: its table rows, model, reward, carriers and place in a stack.
 * Init sets it up once and starts its state machine; carriers then claim slots through the join
 * methods and report in through PeopleArrive, and CanMove lets the machine lift it. OnCarryUp
 * frees it from its stack or big loot and tells the pieces it covered. m_movingForce is the
 * claimed force, which may be more than has arrived.
 */
#include "gameplay/loot/BootyStruct.h"

#include "data/Lookups.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/logging/Debugger.h"
#include "framework/helpers/GameTagManager.h"
#include "gameplay/Placement.h"
#include "gameplay/bigloot/BigBooty.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyController.h"
#include "player/ObjLevel.h"
#include "ui/hud/UIBootyController.h"

namespace game {

void BootyStruct::Init() {
    if (m_init || !LookUpRows())
        return;
    m_alreadyCarry = std::ranges::count(Hub().m_levelData->m_collectionBootys, m_bootyIndexId) > 0;
    // Collected in an earlier run: m_init stays false, which keeps the piece off the controller's
    // lists, and what lay on it is let down rather than left hanging.
    if (m_alreadyCarry) {
        Owner().SetActive(false);
        LetDownPrerequisites();
        return;
    }
    InitModel();
    PrepareLoadAgent(m_agent);
    SetRecycleReward();
    // Must precede the start of the machine, whose states reach the piece and its model through
    // this reference.
    m_stateData.m_bootyStruct = this;
    StartBootyStates(m_stateMgr);
    // Set before the prerequisites are initialised, so that an Init coming back to this piece
    // returns at once.
    m_init = true;
    InitPrerequisites();
}

bool BootyStruct::LookUpRows() {
    m_DATA = DICT_STOLEN_GOODS::Para().Find(static_cast<int>(m_bootyId));
    m_ASSETBUNDLE = m_DATA ? DICT_CONSTANT_ASSETBUNDLE::Para().Find(m_DATA->ASSETBUNDLE) : nullptr;
    if (!m_ASSETBUNDLE)
        Debugger::LogError("初始化赃物失败,STOLEN_GOODS表不存在id:{0}", m_bootyId);
    return m_ASSETBUNDLE != nullptr;
}

void BootyStruct::InitModel() {
    m_bootyObj = GetComponentInChildren<BootyObj>();
    m_bootyObj->Init(*this);
    m_bootyObj->Owner().SetTag(GameTagManager::GetTagName(EGameTag::Booty));
    m_highPriceFxObj = GetComponentInChildren<BootyHighQualityFx>(true);
    if (m_highPriceFxObj)
        m_highPriceFxObj->Owner().SetActive(false);
    m_bootyFxParent = GameObject::Create("FxParent", m_bootyObj->GetTransform())->AddComponent<BootyFxParent>();

    if (const Ref<GameObject> marker = Hub().m_bootyController->m_highQualityFx_HeadPrefab) {
        m_bootyObj->m_feverObj_Head = Instantiate(marker, Node().m_headTf);
        m_bootyObj->m_feverObj_Head->GetTransform().SetLocalPosition({});
        m_bootyObj->HideFeverObj();
    }
}

void BootyStruct::InitPrerequisites() {
    for (const Ref<BootyStruct>& prerequisite : m_preBootys) {
        if (!prerequisite)
            continue;
        prerequisite->m_bigBooty = m_bigBooty;
        prerequisite->Init();
    }
    m_preBootyData.Init(*this);
}

void BootyStruct::PutOnGround() {
    GetTransform().SetPosition(OnGround(GetTransform().Position()));
}

void BootyStruct::LetDownPrerequisites() {
    for (const Ref<BootyStruct>& above : m_preBootys) {
        if (above && above->GetTransform().Position().y > 0) {
            above->PutOnGround();
            above->LetDownPrerequisites();
        }
    }
}

bool BootyStruct::CanJoinPeople() {
    return m_preBootyData.CanCarry() && !IsFull() && Node().HasEmptyPeopleLocation();
}

bool BootyStruct::CanJoinBoss(const CarryForce& carryForce) {
    if (!m_preBootyData.CanCarry() || (carryForce.m_boss && m_movingForce > 0) || GetLeftMass() <= 0)
        return false;
    // A carrier who can lift the piece alone is let in with all sides taken, because joining
    // pushes the robbers out.
    return carryForce.m_movingForce >= Weight() || Node().HasEmptyPeopleLocation();
}

JoinBootyStructResult BootyStruct::PeopleJoinToCarry(const CarryForce& carryForce) {
    JoinBootyStructResult join{.m_carryForce = carryForce, .m_bootyStruct = this};
    // At weight 10, robbers of 4 and 5 add up to 9 in the side slots; one of 12 replaces them, and
    // the force becomes 12, not 21.
    if (carryForce.m_movingForce >= Weight()) {
        // If there is no slot after this, there was no robber to push out either.
        join.m_leaveDatas = Node().RemoveAllPeople();
        const Ref<BootyHandlingLocation> centre = Node().FreeCenter();
        Seat(join, centre ? centre : GetNearingLocation(carryForce), 0);
    } else {
        Seat(join, GetNearingLocation(carryForce), m_movingForce);
    }
    return join;
}

JoinBootyStructResult BootyStruct::BossJoinToBooty(const CarryForce& carryForce) {
    JoinBootyStructResult join{.m_carryForce = carryForce, .m_bootyStruct = this};
    join.m_leaveDatas = Node().RemoveAllPeople();
    Seat(join, Node().FreeCenter(), 0);
    return join;
}

void BootyStruct::Seat(JoinBootyStructResult& join, Ref<BootyHandlingLocation> slot, float otherForces) {
    if (!slot)
        return;
    slot->m_handlingData.SetPeople(join.m_carryForce);
    m_movingForce = otherForces + join.m_carryForce.m_movingForce;
    join.m_joinResult = true;
    join.m_carryLocation = slot;
    // Off once the team is complete, so that no search offers the piece to further carriers.
    if (IsFull())
        HideRigidbody();
}

Ref<BootyHandlingLocation> BootyStruct::GetNearingLocation(const CarryForce& carryForce) const {
    Nearest<BootyHandlingLocation> nearest(carryForce.m_obj->GetTransform().Position());
    for (const Ref<BootyHandlingLocation>& side : Node().m_handlingLocations) {
        if (!side->m_handlingData.HasPeople())
            nearest.Consider(side);
    }
    return nearest.Found();
}

void BootyStruct::PeopleArrive(BootyHandlingLocation& location, const CarryForce& carryForce) {
    location.m_handlingData.PeopleArrive(carryForce);
    Hub().m_uiBootyController->UpdateBooty(*this);
    if (m_movingForce > 0)
        Hub().m_uiBootyController->HideBooty(*this);
}

void BootyStruct::RemovePeople(Ref<BootyHandlingLocation> location) {
    if (location && location->m_handlingData.HasPeople()) {
        // The force is read from the slot before RemovePeople wipes it.
        m_movingForce -= location->m_handlingData.m_carryForcePeople->m_movingForce;
        location->m_handlingData.RemovePeople();
        Debugger::Log("移除某个节点上的人,当前搬运力:{0}", GetForceString());
    }
    if (m_movingForce <= 0)
        Hub().m_uiBootyController->ShowBooty(*this);
    Hub().m_uiBootyController->UpdateBooty(*this);
}

void BootyStruct::DropOnCatch() {
    Node().RemoveAllPeople();
    m_movingForce = 0;
    m_stateData.m_beCarryMove = false;
    Hub().m_uiBootyController->ShowBooty(*this);
}

bool BootyStruct::CanMove() const {
    float arrived = 0;
    Node().ForEachSlot([&](const BootyHandlingData& slot) {
        // Only those who have walked up count: at weight 10, two claims of 5 bring m_movingForce
        // to 10, but the piece stays until both stand there. A waiting slot has an occupant, since
        // both fields are cleared together.
        if (slot.m_isWaiting)
            arrived += slot.m_carryForcePeople->m_movingForce;
    });
    return arrived >= Weight();
}

float BootyStruct::Weight() const {
    return static_cast<float>(m_DATA->WEIGHT);
}

std::string BootyStruct::GetForceString() const {
    return Format("{0}/{1}", m_movingForce, m_DATA->WEIGHT);
}

bool BootyStruct::CanBeMarked() const {
    // A piece takes one mark at most: once it has a special state it is refused for the others.
    return m_isUnlock && m_carryObj.m_carryState == EBootyCarryState::Normal && !m_roadBlock;
}

void BootyStruct::HideRigidbody() {
    // Physics goes off first, as a live body would move the model out of its restored pose.
    m_bootyObj->SetSolid(false);
    m_bootyObj->RestorePose();
}

void BootyStruct::CheckCreateCarryObj() {
    if (!m_init)
        return;
    m_stateData.m_canShowFever = true;
    m_bootyObj->HideFeverObj();
    m_carryObj.OnHostBeCarry(*this);
    HideRigidbody();
    m_bootyObj->OnCarry();
}

void BootyStruct::OnCarryUp() {
    m_stateData.m_beCarryMove = true;
    // Off a stack or out of someone's hands, the piece goes on along the ground while its model is handed over.
    Transform& model = m_bootyObj->GetTransform();
    // Kept because CheckCreateCarryObj puts the model back on its piece: a model lifted from
    // height 2 is down on the ground by then and is raised to 2 again.
    const float height = model.Position().y;
    // Before CheckCreateCarryObj, so that a hidden diamond is left on the ground and not in
    // mid-air.
    PutOnGround();
    m_agent->SetEnabled(true);
    CheckCreateCarryObj();
    model.SetPosition(AtHeight(model.Position(), height));
    // Emptied before it is raised, so a piece dropped and lifted again does not notify the pieces
    // below twice.
    std::exchange(m_onCarryUp, {}).Raise(*this);
    GetTransform().SetParent({});
    if (const Ref<BigBooty> whole = std::exchange(m_bigBooty, {}))
        whole->RemoveBooty(*this);
}

void BootyStruct::OnPreBootyUnlock() {
    if (!m_preBootyData.CanCarry())
        return;
    Hub().m_bootyController->CheckBooty(this);
    Hub().m_uiBootyController->CreateBootyBubble(*this);
    Hub().m_uiBootyController->ShowBooty(*this);
}

void BootyStruct::SetAgentSpeed(float speed) {
    m_agent->SetSpeed(speed);
}

void BootyStruct::SetRecycleReward() {
    const std::vector<int32_t>& reward = m_DATA->RECYCLE_REWARD_;
    // The row must hold an item id and a count; a malformed one leaves the reward as it was.
    if (reward.size() != 2) {
        Debugger::LogError("设置回收奖励失败,填表出错,ID:{0}", m_DATA->ID);
        return;
    }
    const bool isHighPrice = m_carryObj.m_carryState == EBootyCarryState::HighPriceObj;
    // A count of 50 pays 50, or 100 at a high price.
    m_recycleReward = {ObjItem(reward[0], reward[1] * (isHighPrice ? 2.0 : 1.0)), isHighPrice};
    m_recycleReward->SetColor(*m_DATA);
}

void BootyStruct::SetCarryObjState(EBootyCarryState carryState) {
    m_carryObj.SetCarryState(carryState);
    if (carryState == EBootyCarryState::HighPriceObj) {
        // Worked out afresh from the row, so setting the high price twice does not double it
        // twice; the state has to be set first.
        SetRecycleReward();
        if (m_highPriceFxObj)
            m_highPriceFxObj->Owner().SetActive(true);
    } else if (carryState == EBootyCarryState::CarryDiamondObj) {
        if (const Ref<GameObject> sparkle = InstantiateFx(EFxType::DiamondFx)) {
            // InitModel creates this parent, so a piece has to be initialised before it is given a
            // diamond.
            PlaceUnder(*sparkle, m_bootyFxParent->GetTransform());
            sparkle->GetTransform().SetLocalScale(Vec3(1));
        }
        Debugger::Log("创建钻石特效,:{0}", m_bootyFxParent->Name());
    }
}

} // namespace game
