#pragma once

#include "foundation/Engine.h"
#include "gameplay/level/GamePhaseController.h"
#include "gameplay/level/RuntimeLevelData.h"

namespace engine {
class PhysicsRaycaster;
}

namespace game {

class BigBootyController;
class BootyController;
class BootyObj;
class BossController;
class CameraRoot;
class CarController;
class CarObj;
class CarryPrefectController;
class DropItemController;
class FeverController;
class FireController;
class Floor;
class GuideController;
class PedestrianController;
class PoliceController;
class RoadBlockController;
class RoadPointController;
class UIBootyController;
class UIBossController;
class UIBubbleController;
class UIFeverController;
class UIFireController;
class UIGameFinish;
class UIGameFinish_;
class UIGameRunning;

/// Holds the parts of a level's scene that the hub does not search for.
class GameSceneController final : public Component {
public:
    void Validate() const override;

    Ref<RoadPointController> m_roadPointController;
    Ref<FireController> m_fireController;
    Ref<Floor> m_floor;
    Ref<PhysicsRaycaster> m_pr;
    Ref<Transform> m_fxParent;

    AUTHORED_FIELDS(GameSceneController, Component, m_roadPointController, m_fireController, m_floor, m_pr, m_fxParent)
};

/// The hub of a level: it starts the level's controllers and steps them in a fixed order, and they reach one another
/// through it.
class GameController : public Component, public IInitSelf {
public:
    /// Empty while no level's scene is loaded.
    static Ref<GameController> Instance();

    void CreationStep() override;
    void FixedStep() override;
    void Validate() const override;

    /// Starts `m_levelData`, once. A scene that cannot be played is logged and left for the home scene.
    void InitSelf() override;

    void ClickFloor(Vec3 point);
    /// A piece has landed in the car.
    void RecycleBooty(BootyObj& bootyObj);
    void RecycleBooty(BigBooty& bigBooty);
    void StartFever();
    void EndFever();
    void ShowTab();
    void StartGuide();
    void EndGuide();
    void ReStartGame();

    CarObj& Car() const;
    GamePhaseStateData& Phase() { return m_phaseController.m_stateData; }
    /// The tutorial, which has no between-level screen and a car that waits.
    bool IsFirstLevel() const;
    /// Robbers may be launched and bosses look for work.
    bool IsOpenForWork() const;

    Ref<GameSceneController> m_sceneController;
    GamePhaseController m_phaseController;
    Ref<CarController> m_carController;
    Ref<FireController> m_fireController;
    Ref<Floor> m_floor;
    BootyCollectionManager m_bootyCount;
    Ref<BootyController> m_bootyController;
    Ref<BigBootyController> m_bigBootyController;
    Ref<RoadBlockController> m_roadBlockController;
    Ref<CarryPrefectController> m_carryPrefectController;
    Ref<PedestrianController> m_pedestrianController;
    Ref<PoliceController> m_policeController;
    Ref<DropItemController> m_dropItemController;
    Ref<FeverController> m_feverController;
    Ref<UIFeverController> m_uiFeverController;
    Ref<UIBossController> m_uiBossController;
    Ref<BossController> m_bossController;
    Ref<CameraRoot> m_cameraRoot;
    Ref<PhysicsRaycaster> m_pr;
    Ref<UIFireController> m_uiFireController;
    Ref<UIBootyController> m_uiBootyController;
    Ref<UIGameFinish> m_uiGameStart; ///< The between-level screen.
    Ref<UIGameRunning> m_uiGameRunning;
    Ref<UIGameFinish_> m_uiGameFinish_; ///< The tally.
    Ref<UIBubbleController> m_bubbleController;
    Ref<GuideController> m_guideController;
    bool m_init = false;
    ObjLevel* m_levelData = nullptr; ///< Handed over before `InitSelf`.
    std::unique_ptr<RuntimeLevelData> m_runtimeLevelData;
    bool m_mustUpgrade = false;

private:
    void InitWorld();
    void InitScreens();

    AUTHORED_FIELDS(GameController, Component, m_uiFireController)
};

/// The hub of a test scene, which starts itself with the `m_levelData` that the scene has given it.
class GameControllerTest_Fire final : public GameController {
public:
    void FirstFrameStep() override { InitSelf(); }
};

/// The running level's hub, for code that only runs inside a level.
inline GameController& Hub() {
    return *GameController::Instance();
}

} // namespace game
