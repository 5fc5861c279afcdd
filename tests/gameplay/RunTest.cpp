/*
 * Runs whole levels and checks what the player gains, how the car drives, and how a run ends or
 * fails to start. A test changes the level's row, the player's data or the controllers first, then
 * calls `Play`, `Open` or `InitSelf`, and waits for a phase or a car position. The car drives
 * towards negative x, so a smaller x means further along the route. Some tests raise the speeds of
 * the running car to reach the end sooner. The remaining tests check the order of road block
 * goods, the view width, the effect templates and unusable loot files.
 */
#include "LevelTest.h"

#include "bake/NrbfWriter.h"
#include "data/Lookups.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/resources/FxPathBase.h"
#include "gameplay/Tuning.h"
#include "gameplay/camera/CameraAdjust.h"
#include "gameplay/car/RoadBlock.h"
#include "gameplay/car/RoadPoint.h"
#include "gameplay/fever/FeverController.h"
#include "gameplay/fever/FeverObj.h"
#include "gameplay/guide/GuideController.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/police/PoliceController.h"
#include "ui/level/UIGameFinish_.h"

namespace game {
namespace {

using LevelRun = LevelTest;

TEST_F(LevelRun, UsesUpEveryBoostForOneBonus) {
    // Three of the gold items are in the bag, but the bonus counts once, and all three are gone
    // afterwards.
    Player().m_bag.AddItem(EItemId::GoldEarning, 3);
    Player().m_bag.AddItem(EItemId::CarrySpeedItem, 1);
    Put(kDustbin, {-5, 0, -10});
    Play();
    const Ref<PeopleObj> robber = Launch(2, {-5, 0, -10});
    EXPECT_FLOAT_EQ(robber->m_peopleStateData.m_peopleData->GetTransportSpeed(),
                    Player().m_tab.GetTransportSpeed() * (1 + Tuning(ETuning::CarrySpeedBoost)));
    ASSERT_TRUE(RunUntilAllAreHome());

    // The pay is rounded down after the bonus: a reward of 5 with a boost of 0.5 would give 7, not
    // 7.5.
    EXPECT_EQ(Gold(), std::floor(RewardOf(kDustbin) * (1 + Tuning(ETuning::GoldBoost))));
    EXPECT_EQ(Player().m_bag.GetItemCount(EItemId::GoldEarning), 0);
    EXPECT_EQ(Player().m_bag.GetItemCount(EItemId::CarrySpeedItem), 0);
}

TEST_F(LevelRun, ForgetsCollectedIdsThatTheLevelNoLongerHas) {
    // The unknown id stands between two known ones, so the check below also shows that the others
    // keep their order.
    m_level->m_collectionBootys = {1, 987654, 2};
    const BootyStruct& collected = Put(kDuck, {-5, 0, -10}, 1);
    // Opening is enough: the saved list is cleaned and the share of collected pieces worked out
    // anew before the run is played.
    Open();
    EXPECT_THAT(m_level->m_collectionBootys, testing::ElementsAre(1, 2));
    EXPECT_FLOAT_EQ(m_level->m_collectionPrecent, 2.f / Hub().m_bootyCount.TotalCount());
    EXPECT_FALSE(collected.Owner().ActiveSelf());
}

TEST_F(LevelRun, DrivesSlowlyWithRobbersOutAndWaitsForThemAtTheEnd) {
    m_row.CAR_FULL_SPEED = 10;
    m_row.CAR_NO_FULL_SPEED = 5;
    Play();
    // The first tenth of a second lets the car take on a new speed. The way driven in the next
    // half second is doubled to give units per second, so 5 units read as 10.
    const auto speed = [] {
        RunSeconds(0.1);
        const float before = Where(Hub().Car()).x;
        RunSeconds(0.5);
        return (before - Where(Hub().Car()).x) * 2;
    };
    EXPECT_NEAR(speed(), 10, 0.4);
    // The straggler is launched within the last 10 units, so that he is still out when the car
    // arrives.
    ASSERT_TRUE(RunUntil([] { return Where(Hub().Car()).x < 10 - kRouteLength; }));
    const Ref<PeopleObj> straggler = Launch(1, {-30, 0, -20});
    EXPECT_NEAR(speed(), 5, 0.2);

    ASSERT_TRUE(RunUntil([] { return Phase() == EGamePhaseState::RecyclePeople; }));
    // The reference is true as long as the robber exists. It must hold when the wait begins and be
    // false once the next phase starts, which shows that the car waited for him.
    EXPECT_TRUE(straggler);
    EXPECT_FALSE(Hub().m_fireController->CanFire());
    ASSERT_TRUE(RunUntil([] { return Phase() == EGamePhaseState::CameraEndAnim; }));
    EXPECT_FALSE(straggler);
    EXPECT_NEAR(Where(Hub().Car()).x, -kRouteLength, 0.5);
    // After the crew is in, the car drives on instead of standing at the end of its route.
    EXPECT_TRUE(RunUntil([] { return Where(Hub().Car()).x < -59; }, 3));
}

TEST_F(LevelRun, StopsBehindLooseLootUntilItIsLifted) {
    m_row.CAR_FULL_SPEED = m_row.CAR_NO_FULL_SPEED = 4;
    const Vec3 inTheLane = Where(Put(kDustbin, {-12, 0, 0.5f}));
    Play();
    // Six seconds at a speed of 4 would take the car 24 units, well past the piece at -12, had it
    // not stopped.
    RunSeconds(6);
    EXPECT_GT(Where(Hub().Car()).x, -9);

    Launch(2, inTheLane);
    EXPECT_TRUE(RunUntil([] { return Where(Hub().Car()).x < -15; }, 8));
}

TEST_F(LevelRun, DoesNotWaitForADroppedPieceThatTheCrewCannotLift) {
    BootyStruct& boat = Put(EBootyId::汽艇, {-30, 0, 0});
    Play();
    // Compared before the strong robber is launched: the regular crew cannot lift the boat, so
    // nobody could clear the lane later.
    ASSERT_GT(boat.Weight(), Hub().m_fireController->m_totalForce);
    // One robber with a force of 100 lifts the boat, and it is then dropped as a loose piece that
    // no longer stands in its place.
    Launch(100, Where(boat));
    ASSERT_TRUE(RunUntilLifted(boat));
    RunSeconds(1);
    boat.DropOnCatch();
    CarStateData& car = Hub().m_carController->m_stateData;
    // All three speeds are set alike, so the car keeps to 4 whether or not the crew is complete.
    car.m_fullPeopleMoveSpeed = car.m_noFullPeopleMoveSpeed = car.m_moveSpeed = 4;

    EXPECT_TRUE(RunUntil([] { return Phase() == EGamePhaseState::CameraEndAnim; }));
}

TEST_F(LevelRun, CrashesThroughAStandingRoadBlockAndPaysOnce) {
    m_row.CAR_FULL_SPEED = m_row.CAR_NO_FULL_SPEED = 4;
    PutObject("RoadBlockPlaces", " {name: Place, position: [-15, 0, 0], rotation: [0, -90, 0]}");
    // The parent of the places has to be known before `Play`, as the block stands there from the
    // start.
    m_controllers->GetComponent<RoadBlockController>()->m_roadBlockParent = Holder("RoadBlockPlaces");
    Play();
    // A copy of the references, since the block is gone after the crash. Each one then reads as
    // false, which the last check uses.
    const std::vector<Ref<BootyStruct>> pieces = Hub().m_roadBlockController->m_roadBlock->m_bootyStructs;
    ASSERT_FALSE(pieces.empty());
    BootyRewardItem take{ObjItem(EItemId::Gold, 1000)};
    Hub().m_runtimeLevelData->AddReward(take);

    EXPECT_TRUE(RunUntil([] { return Where(Hub().Car()).x < -19; }, 5));
    // With a share of 0.1 one payment leaves 900 of 1000, and a second one would leave less.
    EXPECT_NEAR(Gold(), 1000 * (1 - Tuning(ETuning::CrashGoldShare)), 1);
    EXPECT_TRUE(std::ranges::none_of(pieces, [](const auto& piece) { return static_cast<bool>(piece); }));
}

TEST(RoadBlockGoods, ComeInWeightGroupsInTheOrderTheTableFirstHasEachWeight) {
    RowMap<STOLEN_GOODS_DATA> goods;
    const auto add = [&](int32_t id, int32_t type, int32_t weight) {
        goods.Add({id, STOLEN_GOODS_DATA{.ID = id, .TYPE = type, .WEIGHT = weight}});
    };
    add(1, 1, 2);
    add(2, 1, 1);
    add(3, 2, 1);
    add(4, 1, 2);
    add(5, 1, 3);
    add(6, 1, 1);
    std::vector<int32_t> ids;
    // The result is neither sorted by weight nor left in table order. Weight 2 is met first, in
    // row 1, so 1 and 4 come before the lighter 2 and 6, and within a group the table order stays.
    for (const STOLEN_GOODS_DATA* kind : RoadBlockGoods(goods, 2.5f))
        ids.push_back(kind->ID);
    EXPECT_THAT(ids, testing::ElementsAre(1, 4, 2, 6)) << "weight 2 first, then 1; no other type, nothing too heavy";
}

TEST_F(LevelRun, KeepsTheCarSteadyOnScreen) {
    m_row.CAR_FULL_SPEED = 4;
    Play();
    // Gives the car and the camera time to reach a steady drive before the place on the screen is
    // noted.
    RunSeconds(1);
    const auto onScreen = [] { return Vec2(Camera::Main()->WorldToScreenPoint(Where(Hub().Car()))); };
    const Vec2 place = onScreen();
    // Short of the next route point, where a step is cut short.
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        ASSERT_LT(glm::distance(onScreen(), place), 0.05f) << frame;
    }
}

TEST_F(LevelRun, KeepsTheWidthOfItsViewOnATallScreen) {
    // Above a height of 1920 the angle grows with the height: 30 * 2340 / 1920 = 36.5625. At 1920
    // and below it stays at 30.
    for (const auto& [height, fieldOfView] : {std::pair{2340, 30 * 2340 / 1920.f}, {1920, 30.f}, {1200, 30.f}}) {
        // The size comes before the load, because the angle is read right after it without a frame
        // in between.
        Screen::SetSize(1080, height);
        const Ref<GameObject> camera = LoadObjects("- {name: Eye, Camera: {fieldOfView: 30}, CameraAdjust: {}}");
        EXPECT_FLOAT_EQ(camera->GetComponent<Camera>()->FieldOfView(), fieldOfView);
    }
}

TEST_F(LevelRun, EndsByGrantingWhatTheLevelUnlocks) {
    // A reference into the table, not a copy, because the check below compares addresses.
    const BOSS_DATA& boss = *DICT_BOSS::Para().begin();
    m_row.CAR_FULL_SPEED = 20;
    // So low a share that the single collected id is enough to unlock the next level.
    m_row.UNLOCK_NEXT_LEVEL_PERCENT = 0.001f;
    m_row.UNLOCK_BOSS = boss.ITEM_ID;
    m_row.UNLOCK_FEVER = m_row.UNLOCK_POLICE = 1;
    m_level->m_collectionBootys = {1};
    Play();
    ASSERT_TRUE(RunUntil([] { return Phase() == EGamePhaseState::Balancing; }));

    EXPECT_EQ(Player().m_levelMgr.m_lastSelectLevel, m_row.NEXT_LEVEL);
    EXPECT_EQ(Player().m_playerUseBoss.m_BOSS_DATA, &boss);
    EXPECT_TRUE(Player().m_fever.m_openFeverFunc);
    EXPECT_TRUE(Player().m_guideManager.m_unlockPolice);
}

TEST_F(LevelRun, IsPlayedToTheEndWithoutALootParentOrACollectionMeter) {
    // The parent is cut off before `Play`, so the duck is handed to the controller explicitly
    // further down.
    m_controllers->GetComponent<BootyController>()->m_bootyController = nullptr;
    BootyStruct& duck = Put(kDuck, {-5, 0, -10});
    Play();
    EXPECT_FALSE(Hub().m_bootyController->m_uiCollection);
    EXPECT_TRUE(Hub().m_carController->m_stateData.m_init) << "the car starts last of all";

    // As a pedestrian registers what it carries.
    Hub().m_bootyController->CheckBooty(duck);
    Launch(1, Where(duck));
    ASSERT_TRUE(RunUntilAllAreHome());
    EXPECT_EQ(Gold(), RewardOf(kDuck));
    CarStateData& car = Hub().m_carController->m_stateData;
    car.m_fullPeopleMoveSpeed = car.m_noFullPeopleMoveSpeed = car.m_moveSpeed = 20;
    EXPECT_TRUE(RunUntil([] { return Phase() == EGamePhaseState::Balancing; }));
    // Reaching the end is not enough: the run must not have logged a single error on the way.
    EXPECT_EQ(Log::ErrorCount(), 0) << Logged();
}

TEST_F(LevelRun, PointsAtTheFeverObjectUntilItIsTapped) {
    Player().m_fever.OpenFeverFun();
    BootyStruct& duck = Put(kDuck, {-14, 0, -9});
    Play();
    // A reference to the live list, so later checks see each change without fetching it again.
    const std::vector<Ref<GameObject>>& fingers = Hub().m_guideController->m_uiFingers;
    ASSERT_EQ(fingers.size(), 1);
    // The first finger is kept on its own. There is one finger before and after the theft, and
    // only this reference can show that it is a new one.
    const Ref<GameObject> onThePiece = fingers[0];
    Launch(1, Where(duck));
    ASSERT_TRUE(RunUntilAllAreHome());
    ASSERT_EQ(fingers.size(), 1);
    EXPECT_TRUE(fingers[0] && !onThePiece);
    // Showing the finger does not count as having been guided. The flag is set only after the tap.
    EXPECT_FALSE(Player().m_fever.m_feverGuide);

    // The press is aimed one unit above the object's own position.
    InputFeed::Press(Camera::Main()->WorldToScreenPoint(Where(*Hub().m_feverController->m_feverObj) + kUp));
    RunFrames();
    InputFeed::Release();
    RunFrames(5);
    EXPECT_TRUE(Hub().m_feverController->m_stateData.m_isFever);
    EXPECT_TRUE(fingers.empty());
    EXPECT_TRUE(Player().m_fever.m_feverGuide);
}

TEST_F(LevelRun, TakesItsHintsAwayBeforeTheResultScreen) {
    Player().m_fever.OpenFeverFun();
    Put(kDuck, {-14, 0, -9});
    Play();
    const std::vector<Ref<GameObject>>& fingers = Hub().m_guideController->m_uiFingers;
    ASSERT_EQ(fingers.size(), 1);
    // Kept apart from the list, to show that the finger itself is destroyed and not merely taken
    // off the list.
    const Ref<GameObject> finger = fingers[0];
    CarStateData& car = Hub().m_carController->m_stateData;
    car.m_fullPeopleMoveSpeed = car.m_noFullPeopleMoveSpeed = car.m_moveSpeed = 20;
    ASSERT_TRUE(RunUntil([] { return Hub().m_uiGameFinish_->m_go->ActiveSelf(); }));
    RunFrames();
    EXPECT_TRUE(fingers.empty());
    EXPECT_FALSE(finger);
}

// One way to spoil a level. The name becomes part of the test's name, so it has to be unique and
// made of letters, digits or underscores. `apply` is a plain function pointer, so its lambdas
// cannot capture anything.
struct Damage {
    const char* name;
    void (*apply)(GameObject& controllers);
};

class UnplayableLevel : public LevelTest, public testing::WithParamInterface<Damage> {};

TEST_P(UnplayableLevel, IsLoggedAndLeftForTheHomeScene) {
    // The damage is done before `InitSelf`, which has to notice it, log it and leave `m_init`
    // false.
    GetParam().apply(*m_controllers);
    Hub().m_levelData = m_level;
    Hub().InitSelf();

    EXPECT_FALSE(Hub().m_init);
    EXPECT_GT(Log::ErrorCount(), 0);
    EXPECT_TRUE(RunUntil([] { return GameRoot::CurState() == EGameStateType::MainHome; }));
    EXPECT_FALSE(Player().m_levelMgr.GetLevelData(Player().m_levelMgr.m_lastSelectLevel)) << "it would start again";
}

// Three kinds of damage: a controller is destroyed, the car's entry is taken out of the effect
// table, or the route is cut to two points.
INSTANTIATE_TEST_SUITE_P(
    , UnplayableLevel,
    testing::Values(
        Damage{"NoController", [](GameObject& level) { DestroyNow(level.GetComponent<PoliceController>()); }},
        Damage{"NoCar", [](GameObject&) { FxPathBase::m_fxDict()->erase(static_cast<int>(EFxType::CarObjRoot)); }},
        Damage{"ShortRoute",
               [](GameObject& level) { level.GetComponentInChildren<RoadPointController>()->m_roadPoints.resize(2); }}),
    [](const auto& test) { return test.param.name; });

TEST_F(LevelRun, HasATemplateForEveryEffect) {
    // Holds both ways: a type without a template fails, and so does an object made for `None`.
    ForEachEnumerator<EFxType>([](std::string_view name, EFxType type) {
        EXPECT_EQ(static_cast<bool>(InstantiateFx(type)), type != EFxType::None) << name;
    });
}

TEST_F(LevelRun, CannotBeBuiltWithoutAController) {
    // A controller that the template itself lacks is refused while loading, earlier than one
    // destroyed afterwards, which the tests above leave to `InitSelf`.
    EXPECT_THROW(LoadObjects("- {template: level/Controllers, BossController: remove}"), ContentError);
}

using LootFile = support::EngineTest;

TEST_F(LootFile, ThatIsUnusableLeavesTheSavedCollectionAlone) {
    // Builds a well-formed stream whose list names its element class but holds no elements. With
    // another class name the same stream becomes a foreign file.
    const auto stream = [](std::string className) {
        return bake::WriteNrbf(
            {std::move(className),
             {{"m_bootyIndexIdCounter", 10000}, {"m_bootys", bake::NrbfObjectList{"LevelData_Booty"}}}},
            "VormiClient");
    };
    const support::BakedContent content({});
    std::filesystem::create_directories(content.Assets() / "resources/LevelDatas");
    // `Replace` gives back something that is true on failure, hence the `ASSERT_FALSE`. This file
    // is cut after 60 bytes, the next is whole but without loot, and the last is of another class.
    ASSERT_FALSE(Files::Replace(content.Assets() / "resources/LevelDatas/Broken", stream("LevelData").substr(0, 60)));
    ASSERT_FALSE(Files::Replace(content.Assets() / "resources/LevelDatas/Empty", stream("LevelData")));
    ASSERT_FALSE(Files::Replace(content.Assets() / "resources/LevelDatas/Foreign", stream("Recipe")));
    Resources::Mount(content.Assets());

    for (const char* scene : {"Missing", "Broken", "Empty", "Foreign"}) {
        SCOPED_TRACE(scene);
        const LEVEL_DATA row{.SCENE_NAME = scene};
        ObjLevel level(row);
        level.m_collectionBootys = {4, 5};
        level.m_collectionPrecent = 0.25f;
        // Each round compares with its own starting count, since errors of earlier rounds stay
        // counted.
        const auto errors = Log::ErrorCount();

        RuntimeLevelData(level).UpdateCollectionPrecent();

        EXPECT_GT(Log::ErrorCount(), errors);
        // Were an unusable file taken for a level without loot, both ids would be dropped as
        // unknown and the share would be worked out anew.
        EXPECT_THAT(level.m_collectionBootys, testing::ElementsAre(4, 5));
        EXPECT_EQ(level.m_collectionPrecent, 0.25f);
    }
}

TEST_F(LevelRun, OfTheTutorialEndsEvenWithoutItsLootFile) {
    // Combines the first level with a scene that has no loot file, so the run must reach its end
    // without any loaded loot.
    m_level->m_chapterId = kFirstLevelId;
    m_row.SCENE_NAME = "Missing";
    Play();
    EXPECT_TRUE(RunUntil([] { return Phase() == EGamePhaseState::CameraEndAnim; }));
}

} // namespace
} // namespace game
