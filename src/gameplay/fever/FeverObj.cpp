/*
 * Runs the fever object through a one-way chain: wait under a piece, appear, be tapped, be
 * destroyed. Init hides the object and starts the machine, and FixedStep then updates it. The
 * machine learns of the piece and the tap by polling m_canShowFever and m_click. The tap itself
 * sets the fever flag at once, while removing the object is left to the machine's next updates.
 */
#include "gameplay/fever/FeverObj.h"

#include "engine/physics/Collider.h"
#include "foundation/logging/Debugger.h"
#include "framework/animation/Animator_Trigger.h"
#include "gameplay/Placement.h"
#include "gameplay/fever/FeverController.h"
#include "gameplay/guide/GuideController.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyStruct.h"

namespace game {

namespace {

using Data = FeverObjStateData;
using FeverObjStateBase = State<Data>;

using FeverObjState_Init = FeverObjStateBase;
using FeverObjState_Wait = FeverObjStateBase;
using FeverObjState_Click = FeverObjStateBase;
using FeverObjState_DisAppear = FeverObjStateBase;

struct FeverObjState_Appear final : FeverObjStateBase {
    using State::State;

    void EnterStateInherit() override {
        // This clears the finger on the piece even when the fever guide is not due, which
        // StartFeverCaskGuide would not.
        Hub().m_guideController->DestroyFinger();
        Hub().m_guideController->StartFeverCaskGuide();
        FeverObj& fever = *m_stateData.m_obj;
        fever.m_obj->SetActive(true);
        fever.GetTransform().SetPosition(OnGround(m_stateData.m_booty->GetTransform().Position()));
        fever.m_collider->SetEnabled(true);
        fever.m_animator->PlayAnim1();
    }

    void ExitStateInherit() override {
        m_stateData.m_obj->m_collider->SetEnabled(false);
        // The only transition out of this state is a tap, so the guide ends once the player has
        // done what it shows.
        Hub().m_guideController->EndFeverCaskGuide();
    }
};

struct FeverObjState_Death final : FeverObjStateBase {
    using State::State;

    void EnterStateInherit() override { Destroy(m_stateData.m_obj->Owner()); }
};

bool IsUncovered(const Data& data) {
    // If the piece is gone before it is uncovered, this stays false and the object goes on
    // waiting.
    return data.m_booty && data.m_booty->m_stateData.m_canShowFever;
}

bool IsTapped(const Data& data) {
    return data.m_obj->m_click;
}

using FeverObjCondition_InitToWait = Always<Data>;
using FeverObjCondition_WaitToAppear = When<Data, IsUncovered>;
using FeverObjCondition_AppearToClick = When<Data, IsTapped>;
using FeverObjCondition_ClickToDisAppear = Always<Data>;
using FeverObjCondition_DisAppearToDeath = Always<Data>;

void StartFeverObjStates(StateMgrBase& machine) {
    auto& init = machine.Add<FeverObjState_Init>();
    auto& wait = machine.Add<FeverObjState_Wait>();
    auto& appear = machine.Add<FeverObjState_Appear>();
    auto& click = machine.Add<FeverObjState_Click>();
    auto& disappear = machine.Add<FeverObjState_DisAppear>();
    auto& death = machine.Add<FeverObjState_Death>();

    init.To<FeverObjCondition_InitToWait>(wait);
    wait.To<FeverObjCondition_WaitToAppear>(appear);
    appear.To<FeverObjCondition_AppearToClick>(click);
    click.To<FeverObjCondition_ClickToDisAppear>(disappear);
    disappear.To<FeverObjCondition_DisAppearToDeath>(death);
    machine.StartState(init);
}

} // namespace

void FeverObj::Init(BootyStruct& carryFeverBootyObj) {
    const Vec3 position = carryFeverBootyObj.GetTransform().Position();
    Debugger::Log("出现Fever道具:{0}", position);
    m_init = true;
    m_click = false;
    m_collider = GetComponentInChildren<Collider>();
    GetTransform().SetPosition(position);
    m_obj->SetActive(false);
    m_collider->SetEnabled(false);

    // The states read both references, so they are set before the machine starts.
    m_stateData.m_booty = carryFeverBootyObj;
    m_stateData.m_obj = this;
    StartFeverObjStates(m_stateMgr);
}

void FeverObj::OnPointerClick(const PointerEventData&) {
    // m_init is tested first, so a tap before Init leaves m_click alone; after that only the first
    // tap counts.
    if (m_init && !std::exchange(m_click, true))
        Hub().m_feverController->SetFeverState(true);
}

} // namespace game
