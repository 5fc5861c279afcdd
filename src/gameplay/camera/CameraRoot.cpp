/*
 * Moves the camera rig through a level with a state machine that polls m_stateData.m_state at each
 * fixed step. CreationStep gives the camera its CameraAdjust, and InitSelf places the rig on the
 * car, links the states and starts in Init. Entering StartAnim or EndAnim plays a clip whose
 * callback hands control on: BeginPlay asks for Normal and sets the game phase, BeginTally opens
 * the result screen. Only Normal follows the car.
 */
#include "gameplay/camera/CameraRoot.h"

#include "engine/render/Camera.h"
#include "framework/animation/Animator_Trigger_v1.h"
#include "framework/helpers/VE3Zuduze.h"
#include "gameplay/Tuning.h"
#include "gameplay/camera/CameraAdjust.h"
#include "gameplay/car/CarController.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/guide/GuideController.h"
#include "gameplay/level/GameController.h"
#include "player/GameSaver.h"
#include "ui/hud/UIGameRunning.h"
#include "ui/level/UIGameFinish_.h"

namespace game {

namespace {

using enum ECameraStateType;

using CameraStateBase = State<CameraStateData>;
using CameraState_Init = CameraStateBase;
using CameraState_Perparation = CameraStateBase;
using CameraState_NormalToStop = CameraStateBase;

// The state is only requested here, so the rig starts to follow at a later Update, while the shake
// and the phase change are asked for at once.
void BeginPlay() {
    Hub().m_cameraRoot->m_stateData.ChangeState(Normal);
    VE3Zuduze::Shake(Tuning(ETuning::ShakeAtStart));
    const bool isGuideDue = GameSaver::Instance().Recoder.m_guideManager.NeedToGuide();
    Hub().Phase().SetGamePhase(isGuideDue ? EGamePhaseState::Guide : EGamePhaseState::Gaming);
}

// The hints belong to the run: a finger left on a piece that was never carried would point over the result screen.
void BeginTally() {
    Hub().m_uiGameRunning->m_go->SetActive(false);
    Hub().m_guideController->DestroyFinger();
    Hub().m_uiGameFinish_->Show(Hub().m_runtimeLevelData->m_collectionBootyIds);
}

struct CameraState_StartAnim final : CameraStateBase {
    using State::State;

    void EnterStateInherit() override {
        Hub().m_carController->PreparingData();
        m_stateData.m_root->m_animator->PlayAnim("Start", BeginPlay);
    }
};

struct CameraState_Normal final : CameraStateBase {
    using State::State;

    void UpdateInherit() override {
        // The share is per step and not per second: a gap of 10 shrinks to 7, then 4.9, so another
        // step length would change how fast the rig catches up.
        constexpr float kShareOfGapPerStep = 0.3f;
        const CameraRoot& rig = *m_stateData.m_root;
        if (Camera& camera = *rig.m_camera; camera.Orthographic())
            camera.SetOrthographicSize(
                Lerp(camera.OrthographicSize(), rig.m_adjustSize->m_targetSize, kShareOfGapPerStep));
        if (rig.m_target)
            rig.GetTransform().SetPosition(
                Lerp(rig.GetTransform().Position(), rig.m_target->Position(), kShareOfGapPerStep));
    }
};

struct CameraState_EndAnim final : CameraStateBase {
    using State::State;

    void EnterStateInherit() override { m_stateData.m_root->m_animator->PlayAnim("End", BeginTally); }
};

template <ECameraStateType Target>
using CameraConditionBase = WhenIs<&CameraStateData::m_state, Target>;

} // namespace

void CameraRoot::CreationStep() {
    m_adjustSize = m_camera->Owner().AddComponent<CameraAdjust>();
}

void CameraRoot::InitSelf() {
    m_target = Hub().Car().GetTransform();
    // The rig stands still until play begins, so it has to start where the car does.
    GetTransform().SetPosition(m_target->Position());
    // Must come before the machine starts, since the states reach the rig through m_root.
    m_stateData.m_root = this;

    auto& init = m_stateMgr.Add<CameraState_Init>();
    auto& preparation = m_stateMgr.Add<CameraState_Perparation>();
    auto& startAnim = m_stateMgr.Add<CameraState_StartAnim>();
    auto& normal = m_stateMgr.Add<CameraState_Normal>();
    auto& endAnim = m_stateMgr.Add<CameraState_EndAnim>();
    auto& stop = m_stateMgr.Add<CameraState_NormalToStop>();

    // Init can skip Preparation, but Normal is reached only through StartAnim. A request that the
    // current state has no link for has no effect until a state with such a link is current or
    // another request replaces it.
    init.To<CameraConditionBase<Preparation>>(preparation).To<CameraConditionBase<StartAnim>>(startAnim);
    preparation.To<CameraConditionBase<StartAnim>>(startAnim);
    startAnim.To<CameraConditionBase<Normal>>(normal);
    normal.To<CameraConditionBase<EndAnim>>(endAnim);
    endAnim.To<CameraConditionBase<Stop>>(stop);
    m_stateMgr.StartState(init);
}

} // namespace game
