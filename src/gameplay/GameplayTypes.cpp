/*
 * Registers the component classes of the gameplay code, grouped roughly by feature, and does
 * nothing else. Including a header registers nothing by itself: a class has to be named in one of
 * the lists below. The engine, animation and UI headers are included as well, but the classes they
 * are named after appear in none of the lists.
 */
#include "gameplay/GameplayTypes.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/animation/Animator_Trigger.h"
#include "framework/animation/Animator_Trigger_People.h"
#include "framework/animation/Animator_Trigger_v1.h"
#include "gameplay/PartingPuff.h"
#include "gameplay/SmoothHeading.h"
#include "gameplay/bigloot/BigBooty.h"
#include "gameplay/bigloot/BigBootyController.h"
#include "gameplay/boss/BossController.h"
#include "gameplay/boss/BossObj.h"
#include "gameplay/camera/CameraAdjust.h"
#include "gameplay/camera/CameraRoot.h"
#include "gameplay/car/CarController.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/car/RoadBlock.h"
#include "gameplay/car/RoadPoint.h"
#include "gameplay/developer/RoadPointRun.h"
#include "gameplay/developer/StolenTest.h"
#include "gameplay/developer/ThrowBootyTest.h"
#include "gameplay/fever/FeverController.h"
#include "gameplay/fever/FeverObj.h"
#include "gameplay/guide/GuideController.h"
#include "gameplay/launcher/FireController.h"
#include "gameplay/launcher/Floor.h"
#include "gameplay/level/DropItemController.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/pedestrian/PedestrianController.h"
#include "gameplay/pedestrian/PedestrianObj.h"
#include "gameplay/police/PoliceController.h"
#include "gameplay/police/PoliceObj.h"
#include "gameplay/robber/BadFameGrid.h"
#include "gameplay/robber/CarryPrefectController.h"
#include "gameplay/robber/PeopleObj.h"
#include "gameplay/robber/RobberOutfit.h"
#include "gameplay/robber/RobberTumble.h"
#include "ui/hud/UIFireController.h"
#include "ui/hud/UIGuideItem.h"
#include "ui/hud/UIGuide_Finger.h"

namespace game {

void RegisterGameplayTypes() {
    RegisterComponents<GameController, GameControllerTest_Fire, GameSceneController, DropItemController>();
    RegisterComponents<BootyController, BootyStruct, BootyObj, BootyPrefabNode, BootyHandlingLocation,
                       BootyHighQualityFx, BootyFxParent>();
    RegisterComponents<BigBootyController, BigBooty, BigBootyObj, BigBootyNode, BigBootyHandlingLocation>();
    RegisterComponents<PeopleObj, PeopleNode, CarryPrefectController, CarryPrefectItem, BadFameGrid>();
    // PartingPuff.h only forward-declares ParticleSystem, the type of its authored field; the full
    // header is included above, so the type is complete here.
    RegisterComponents<RobberOutfit, RobberTumble, PartingPuff>();
    RegisterComponents<FireController, Floor, FeverController, FeverObj>();
    RegisterComponents<CarController, CarObj, CarNode, CarModel, CarFrontBar, RoadBlockController, RoadBlockRoot>();
    // SmoothHeading is listed, but not the LaggingHeading that it holds, which is a plain class
    // and no Component.
    RegisterComponents<RoadPointController, RoadPoint, RoadPointObj_Start, RoadPointObj_End, SmoothHeading>();
    // No condition guards this call, so the test components are registered together with the rest
    // whenever the function runs.
    RegisterComponents<ThrowBootyTest, StolenTest, TransformMoveTest, RoadPointRun>();
    RegisterComponents<BossController, BossObj>();
    RegisterComponents<PoliceController, PoliceObj, PoliceView, PoliceMovePoint>();
    RegisterComponents<PedestrianController, PedestrianObj, PedestrianMovePoint>();
    RegisterComponents<CameraRoot, CameraAdjust, GuideController>();
}

} // namespace game
