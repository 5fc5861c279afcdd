/*
 * Starts a level and drives it. InitSelf checks and starts the controllers in order of dependence,
 * then the screens, and only then sets m_init, which lets FixedStep begin to step them. During
 * play the hub passes on events that concern several controllers at once, such as a delivery, a
 * fever or the guide, so that these need not know one another. An exception during the start is
 * logged and leads to the home scene.
 */
#include "gameplay/level/GameController.h"

#include "foundation/logging/Debugger.h"
#include "framework/helpers/VE3Zuduze.h"
#include "gameplay/Tuning.h"
#include "gameplay/bigloot/BigBooty.h"
#include "gameplay/bigloot/BigBootyController.h"
#include "gameplay/boss/BossController.h"
#include "gameplay/camera/CameraRoot.h"
#include "gameplay/car/CarController.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/car/RoadBlock.h"
#include "gameplay/fever/FeverController.h"
#include "gameplay/guide/GuideController.h"
#include "gameplay/launcher/FireController.h"
#include "gameplay/level/DropItemController.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/pedestrian/PedestrianController.h"
#include "gameplay/police/PoliceController.h"
#include "gameplay/robber/CarryPrefectController.h"
#include "player/GameSaver.h"
#include "ui/hud/UIBootyController.h"
#include "ui/hud/UIBossController.h"
#include "ui/hud/UIBubbleController.h"
#include "ui/hud/UIFeverController.h"
#include "ui/hud/UIFireController.h"
#include "ui/hud/UIGameRunning.h"
#include "ui/level/UIGameFinish.h"
#include "ui/level/UIGameFinish_.h"

namespace game {

namespace {

// The one slot behind Instance and Hub. It is filled in CreationStep, so Hub must not be used
// before that.
Ref<GameController>& RunningHub() {
    static Ref<GameController> hub;
    return hub;
}

template <class T>
[[noreturn]] void FailWithout() {
    throw ContentError("a level needs a " + TypeName<T>());
}

/// Fills `field` with the one component of its type in the loaded scenes.
template <class T>
T& Locate(Ref<T>& field) {
    field = FindObjectOfType<T>();
    if (!field)
        FailWithout<T>();
    return *field;
}

// The fold goes from left to right and throws at the first type that is absent, so the error names
// that one alone.
template <class... Types>
void RequireBelow(const Transform& root) {
    ((root.GetComponentInChildren<Types>() ? void() : FailWithout<Types>()), ...);
}

ObjGuideManager& Guides() {
    return GameSaver::Instance().Recoder.m_guideManager;
}

} // namespace

void GameSceneController::Validate() const {
    if (!m_roadPointController || !m_fireController || !m_floor || !m_fxParent)
        throw ContentError("a level needs its roadPointController, fireController, floor and fxParent");
}

Ref<GameController> GameController::Instance() {
    return RunningHub();
}

void GameController::CreationStep() {
    RunningHub() = this;
}

// Searches from the root of the hub's hierarchy, so the controllers may sit beside the hub and not
// only below it.
void GameController::Validate() const {
    RequireBelow<GameSceneController, CarController, BootyController, BigBootyController, RoadBlockController,
                 PedestrianController, PoliceController, DropItemController, FeverController, BossController,
                 CameraRoot>(GetTransform().Root());
}

void GameController::InitSelf() {
    // A second call does nothing. After a failed start m_init is still false, so another call
    // would begin again.
    if (m_init)
        return;
    try {
        if (!m_levelData)
            throw ContentError("a level's scene was started without its level");
        // Made before InitWorld, so that the controllers find the run's data when they start.
        m_runtimeLevelData = std::make_unique<RuntimeLevelData>(*m_levelData);
        InitWorld();
        InitScreens();
        // Set last, because FixedStep uses the controllers without checking them.
        m_init = true;
    } catch (const std::exception& error) {
        Debugger::LogException(error);
        VE3Zuduze::GoToHomeScene();
    }
}

// The order matters: the camera and the launcher need the car, and everything that holds loot the loot's register.
void GameController::InitWorld() {
    // Checked first, as the launcher and the floor are taken from it and the launcher is used
    // unchecked below.
    Locate(m_sceneController).Validate();
    Locate(m_carController).InitSelf();
    m_fireController = m_sceneController->m_fireController;
    m_floor = m_sceneController->m_floor;
    Locate(m_uiBootyController); // Loot reports to it from its first state on.
    Locate(m_bootyController).InitSelf();
    Locate(m_bigBootyController).InitSelf();
    // Only found here. The Gaming phase starts it, once the crew has been hired.
    Locate(m_roadBlockController);
    VE3Zuduze::DestroyChildren(Locate(m_carryPrefectController).GetTransform());
    Locate(m_pedestrianController).InitSelf();
    Locate(m_policeController).InitSelf();
    Locate(m_dropItemController);
    Locate(m_feverController).InitSelf();
    Locate(m_uiFeverController).InitSelf();
    Locate(m_uiBossController).InitSelf();
    Locate(m_bossController).InitSelf();
    Locate(m_cameraRoot).InitSelf();
    m_pr = m_sceneController->m_pr;
    // FixedStep does not step this machine until m_init is set, by which time the screens that the
    // phases show have been found.
    m_phaseController.InitSelf();
    m_fireController->InitSelf();
}

void GameController::InitScreens() {
    // Authored on the hub, so it is not searched for, unlike the other screens.
    m_uiFireController->Init(m_fireController);
    Locate(m_uiGameStart).InitSelf();
    Locate(m_uiGameRunning).InitSelf();
    Locate(m_uiGameFinish_).InitSelf();
    m_uiBootyController->InitSelf();
    Locate(m_bubbleController).InitSelf();
    Locate(m_guideController).InitSelf();
}

void GameController::FixedStep() {
    if (!m_init)
        return;
    // The phase goes first, so the controllers below already see a change of phase in the same
    // step.
    m_phaseController.Tick();
    m_carController->Tick();
    m_fireController->Tick();
    m_uiFireController->Tick();
    m_bootyController->Tick();
    m_bigBootyController->Tick();
    m_bossController->Tick();
    m_feverController->Tick();
}

void GameController::ClickFloor(Vec3 point) {
    if (m_fireController)
        m_fireController->ClickFloor(point);
}

// The piece must outlive the loot controller's RecycleBootyObj, since the UI is given the same
// object afterwards.
void GameController::RecycleBooty(BootyObj& bootyObj) {
    VE3Zuduze::Shake(Tuning(ETuning::ShakeAtDelivery));
    m_runtimeLevelData->RecycleBooty(*bootyObj.m_bootyStruct);
    m_bootyController->RecycleBootyObj(bootyObj);
    m_uiBootyController->RecycleBootyObj(bootyObj);
}

void GameController::RecycleBooty(BigBooty& bigBooty) {
    VE3Zuduze::Shake(Tuning(ETuning::ShakeAtDelivery));
    m_runtimeLevelData->RecycleBooty(bigBooty);
    m_bigBootyController->RecycleBootyObj(bigBooty);
    m_uiBootyController->RecycleBootyObj(bigBooty);
}

// Leaves the launcher's own fever flag alone; FireController::StartFever is what sets that one.
void GameController::StartFever() {
    m_carController->StartFever();
    m_uiFireController->StartFever();
    m_uiFeverController->StartFever();
}

void GameController::EndFever() {
    m_carController->EndFever();
    m_uiFireController->EndFever();
    m_uiFeverController->EndFever();
}

void GameController::ShowTab() {
    m_uiGameStart->Show(*m_runtimeLevelData->m_levelData);
}

// Runs on entry to the Guide phase. An unfinished tutorial comes first, then a pending police
// notice. With neither, nothing is shown and no further phase is asked for here.
void GameController::StartGuide() {
    if (!Guides().m_alreadyGuide) {
        m_guideController->StartBootyGuide();
        m_uiBootyController->StartGuide();
    } else if (Guides().m_unlockPolice) {
        m_uiGameStart->m_unlockPolice->Show([] {
            // Cleared so that the notice is not shown again by the next level's Guide phase.
            Guides().m_unlockPolice = false;
            Hub().Phase().SetGamePhase(EGamePhaseState::Gaming);
        });
    }
}

void GameController::EndGuide() {
    // The Guide phase also ends this way after the police notice, when the tutorial was finished
    // long before and there is nothing to close.
    if (Guides().m_alreadyGuide)
        return;
    Guides().FinishGuide();
    m_guideController->EndBootyGuide();
    m_uiBootyController->EndGuide();
}

void GameController::ReStartGame() {
    VE3Zuduze::ReStartLevel(*m_levelData);
}

// Needs a started level: neither the car controller nor its car is checked.
CarObj& GameController::Car() const {
    return *m_carController->m_carObj;
}

bool GameController::IsFirstLevel() const {
    return m_levelData->m_chapterId == kFirstLevelId;
}

bool GameController::IsOpenForWork() const {
    // Reads the phase asked for and not the one the machine is in, so work stops as soon as
    // RecyclePeople is requested, even if the machine has yet to follow.
    return m_phaseController.m_stateData.m_phaseState == EGamePhaseState::Gaming &&
           !m_carController->m_stateData.m_recyclingPeople;
}

} // namespace game
