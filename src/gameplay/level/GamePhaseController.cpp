/*
 * Leads a level through its phases, one state for each. Any code may ask for a phase by writing
 * m_phaseState; the machine follows when the current state has a link to that phase, and the entry
 * and exit steps then set the other controllers going. Preparation shows the between-level screen,
 * Gaming starts the play, Balancing grants what the finished level unlocks, and End saves and goes
 * home. The steps reach everything through the hub, so its controllers and screens must have been
 * found before the machine moves on.
 */
#include "gameplay/level/GamePhaseController.h"

#include "data/Lookups.h"
#include "foundation/helpers/VibrateHelper.h"
#include "foundation/logging/Debugger.h"
#include "framework/root/GameRoot.h"
#include "gameplay/boss/BossController.h"
#include "gameplay/camera/CameraRoot.h"
#include "gameplay/car/CarController.h"
#include "gameplay/car/RoadBlock.h"
#include "gameplay/guide/GuideController.h"
#include "gameplay/launcher/FireController.h"
#include "gameplay/level/DropItemController.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/pedestrian/PedestrianController.h"
#include "gameplay/police/PoliceController.h"
#include "player/GameSaver.h"
#include "ui/hud/UIBootyCollection.h"
#include "ui/hud/UIGameRunning.h"
#include "ui/level/UIGameFinish_.h"

namespace game {

namespace {

using enum EGamePhaseState;

// Gives the states a common base that knows its phase, which is what CurrentPhase reads.
class GamePhaseStateBase : public State<GamePhaseStateData> {
public:
    GamePhaseStateBase(GamePhaseStateData& stateData, EGamePhaseState phase) : State(stateData), m_phase(phase) {}

    const EGamePhaseState m_phase;
};

template <EGamePhaseState Phase>
struct PhaseState : GamePhaseStateBase {
    explicit PhaseState(GamePhaseStateData& stateData) : GamePhaseStateBase(stateData, Phase) {}
};

// Holds while Target is the phase asked for, whichever state the machine is in.
template <EGamePhaseState Target>
using GamePhaseConditionBase = WhenIs<&GamePhaseStateData::m_phaseState, Target>;

struct GamePhaseState_Init final : PhaseState<None> {
    using PhaseState::PhaseState;

    void EnterStateInherit() override {
        VibrateHelper::SetIsVibrateOn(true);
        // Init asks for its own successor, so the level moves on without outside help.
        m_stateData.SetGamePhase(Preparation);
    }
};

struct GamePhaseState_Preparation final : PhaseState<Preparation> {
    using PhaseState::PhaseState;

    void EnterStateInherit() override {
        CameraStateData& camera = Hub().m_cameraRoot->m_stateData;
        // The first level has no screen here, so this state only starts the camera's opening
        // animation and waits for a phase to be requested.
        if (Hub().IsFirstLevel()) {
            camera.ChangeState(ECameraStateType::StartAnim);
        } else {
            camera.ChangeState(ECameraStateType::Preparation);
            Hub().ShowTab();
        }
    }

    void ExitStateInherit() override {
        Debugger::Log("关闭tab面板,准备游戏数据");
        // Done on the way out, so it precedes both Guide and Gaming, whichever comes next.
        Hub().m_runtimeLevelData->InitGoldEaring();
    }
};

struct GamePhaseState_Guide final : PhaseState<Guide> {
    using PhaseState::PhaseState;

    void EnterStateInherit() override { Hub().StartGuide(); }
    // Called on each way out of Guide; EndGuide itself sorts out whether a tutorial was running.
    void ExitStateInherit() override { Hub().EndGuide(); }
};

struct GamePhaseState_Gaming final : PhaseState<Gaming> {
    using PhaseState::PhaseState;

    /// The road block is sized by the crew, and the drop items leave its pieces out.
    void EnterStateInherit() override {
        GameController& hub = Hub();
        hub.m_uiGameRunning->Show();
        // Fills the roster that the steps below may count on, so it has to stay ahead of the road
        // block.
        hub.m_fireController->InitData();
        hub.m_roadBlockController->InitSelf();
        hub.m_dropItemController->CreateDropItem();
        // The meter is optional. It is refreshed after the road block and the drop items, so that
        // it shows their outcome.
        if (const Ref<UIBootyCollection> meter = hub.m_bootyController->m_uiCollection)
            meter->RefreshUI();
        hub.m_bossController->PreparingData();
        hub.m_pedestrianController->StartGame();
        hub.m_policeController->StartGame();
        hub.m_guideController->StartFeverPointGuide();
        // Raised last, when the crew, the loot and the other controllers are ready for the car.
        hub.m_carController->m_stateData.m_init = true;
    }
};

/// The car does the waiting, and asks for the next phase.
using GamePhaseState_RecyclePeople = PhaseState<RecyclePeople>;

struct GamePhaseState_CameraEndAnim final : PhaseState<CameraEndAnim> {
    using PhaseState::PhaseState;

    void EnterStateInherit() override {
        // Taken before the camera starts to move away.
        Hub().m_runtimeLevelData->TakeEndSnapshots();
        Hub().m_cameraRoot->m_stateData.ChangeState(ECameraStateType::EndAnim);
    }
};

/// Also on a replay, when the next level has long been open.
void GrantUnlocks(const LEVEL_DATA& finished, const ObjLevel& next) {
    ObjPlayer& player = GameSaver::Instance().Recoder;
    player.m_levelMgr.m_lastSelectLevel = next.m_chapterId;
    // Overwritten at each unlock, so a replayed level puts its own value back.
    player.m_playerUseBoss.m_unlockBossItemId = finished.UNLOCK_BOSS;
    // Only ever switches the notice on: one still pending from an earlier level survives a level
    // whose UNLOCK_POLICE is not 1. GameController::StartGuide clears it.
    player.m_guideManager.m_unlockPolice |= finished.UNLOCK_POLICE == 1;
    // If no boss has this item, the player's present boss stays selected.
    if (const BOSS_DATA* boss = DICT_BOSS::Para().FindBy(&BOSS_DATA::ITEM_ID, finished.UNLOCK_BOSS))
        player.m_playerUseBoss.SetBossId(boss->ID);
    if (finished.UNLOCK_FEVER == 1)
        player.m_fever.OpenFeverFun();
}

struct GamePhaseState_Balancing final : PhaseState<Balancing> {
    using PhaseState::PhaseState;

    void EnterStateInherit() override {
        ObjLevel* next = GameSaver::Instance().Recoder.m_levelMgr.CheckCanUnlock().m_newLevel;
        const UIGameFinish_& tally = *Hub().m_uiGameFinish_;
        // Holds its own reference to the mask, because Show may call it after this method has
        // returned. Until the mask is enabled, the player cannot click on from the tally.
        const auto letContinue = [mask = tally.m_clickMask] { mask->SetEnabled(true); };
        // Nothing new to unlock, so the click is allowed at once and no unlock is granted.
        if (!next)
            return letContinue();
        // Kept in the run's data, where code outside this phase can find the level that was
        // opened.
        Hub().m_runtimeLevelData->m_newLevelData = next;
        GrantUnlocks(*Hub().m_levelData->m_DATA, *next);
        SetAllActive(tally.m_disableInUnlockNewLevel, false);
        tally.m_unlockNewLevel->Show(letContinue);
    }
};

struct GamePhaseState_End final : PhaseState<End> {
    using PhaseState::PhaseState;

    void EnterStateInherit() override {
        // Saved before the switch, so that the unlocks granted in Balancing are stored before the
        // level is left.
        GameSaver::Instance().Save();
        GameRoot::SwitchToState(EGameStateType::MainHome);
    }
};

} // namespace

// All states are added before they are linked, as a link needs its target, and the machine starts
// only when the links are complete.
void GamePhaseController::InitSelf() {
    auto& init = m_stateMgr.Add<GamePhaseState_Init>();
    auto& preparation = m_stateMgr.Add<GamePhaseState_Preparation>();
    auto& guide = m_stateMgr.Add<GamePhaseState_Guide>();
    auto& gaming = m_stateMgr.Add<GamePhaseState_Gaming>();
    auto& recyclePeople = m_stateMgr.Add<GamePhaseState_RecyclePeople>();
    auto& cameraEndAnim = m_stateMgr.Add<GamePhaseState_CameraEndAnim>();
    auto& balancing = m_stateMgr.Add<GamePhaseState_Balancing>();
    auto& end = m_stateMgr.Add<GamePhaseState_End>();

    init.To<GamePhaseConditionBase<Preparation>>(preparation);
    // The only fork: Guide is optional, and both ways meet in Gaming. Elsewhere a request that
    // skips a phase, such as Balancing during Gaming, matches no link, and the machine stays where
    // it is.
    preparation.To<GamePhaseConditionBase<Guide>>(guide).To<GamePhaseConditionBase<Gaming>>(gaming);
    guide.To<GamePhaseConditionBase<Gaming>>(gaming);
    gaming.To<GamePhaseConditionBase<RecyclePeople>>(recyclePeople);
    recyclePeople.To<GamePhaseConditionBase<CameraEndAnim>>(cameraEndAnim);
    cameraEndAnim.To<GamePhaseConditionBase<Balancing>>(balancing);
    balancing.To<GamePhaseConditionBase<End>>(end);
    m_stateMgr.StartState(init);
}

EGamePhaseState GamePhaseController::CurrentPhase() const {
    // The cast holds only as long as each state added in InitSelf derives from GamePhaseStateBase.
    // Before the start there is no state, and Init carries None, so both give None.
    const auto* state = static_cast<const GamePhaseStateBase*>(m_stateMgr.CurrentState());
    return state ? state->m_phase : None;
}

} // namespace game
