/*
 * Plays robbers in a level through launch, landing, carrying and return, then checks a few pure
 * rules without a level. The level tests put loot down first, call `Play`, launch at a ground
 * point and wait on the flags in the robber's state data, which mark how far he has come. The
 * order matters, since a robber who has come home can no longer be looked at. The last tests cover
 * how a crew is composed and how the fever aim sweeps.
 */
#include "LevelTest.h"

#include "engine/input/Input.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "gameplay/Placement.h"
#include "gameplay/fever/FeverStaticData.h"
#include "gameplay/robber/BadFameGrid.h"
#include "gameplay/robber/CarryPrefectController.h"

namespace game {
namespace {

using Robber = LevelTest;

// Gives the position of the Pose node, which is the parent of the Torso node.
Vec3 TorsoOf(const PeopleObj& robber) {
    return robber.m_rogdollRoot->Find("Pose")->Position();
}

TEST_F(Robber, LandsWhereItWasAimed) {
    Play();
    for (const float range : {5.f, 15.f, 25.f}) {
        std::vector<float> misses;
        // Eleven bearings, 180 to 280 in steps of ten, so index 5 of the sorted misses is the
        // median. A bearing of 180 points against `kForward`.
        for (float bearing = 180; bearing <= 280; bearing += 10) {
            const Vec3 target = AngleAxis(bearing, kUp) * kForward * range;
            const Ref<PeopleObj> robber = Launch(1, target);
            ASSERT_TRUE(RunUntil([&] { return robber->m_peopleStateData.m_collisionFloor; }));
            misses.push_back(GroundDistance(Where(*robber), target));
        }
        std::ranges::sort(misses);
        // Goes into the test report under a name such as median_miss_at_5, so that drift shows
        // even while the limit holds.
        RecordProperty(Format("median_miss_at_{0}", range), ToText(misses[misses.size() / 2]));
        EXPECT_LE(misses[misses.size() / 2], 0.75f) << "at a range of " << range;
    }
}

TEST_F(Robber, GetsUpAndRunsHomeWithoutAJump) {
    Play();
    for (int shot = 0; shot < 8; ++shot) {
        const Ref<PeopleObj> robber = Launch(1, {-10, 0, -15});
        const Ref<Transform> head = robber->m_rogdollRoot->Find("Pose/Torso/Head");
        ASSERT_TRUE(RunUntil([&] { return robber->m_peopleStateData.m_collisionFloor; }));
        // Time to slide and settle. The distance is then taken from the body, which may have moved
        // away from the landing point.
        RunSeconds(0.8);
        EXPECT_LT(GroundDistance(TorsoOf(*robber), {-10, 0, -15}), 4) << "it has slid away";

        // Only the largest step in 60 is judged: a blend from lying to standing spreads the way
        // over many steps, while a snap would put it into one.
        float longestMove = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const Vec3 before = head->Position();
            RunFrames();
            longestMove = std::max(longestMove, glm::distance(before, head->Position()));
        }
        EXPECT_LT(longestMove, 0.3f);
        EXPECT_GT(head->Position().y, 1);
        // The next shot starts with the whole crew back, so robbers of two rounds never meet.
        ASSERT_TRUE(RunUntilAllAreHome());
    }
}

TEST_F(Robber, ThatLandsInAPoolGetsUpOnItsRim) {
    const auto square = [](float x, float z, float half) {
        return GroundOutline{{x - half, z - half}, {x + half, z - half}, {x + half, z + half}, {x - half, z + half}};
    };
    NavMesh mesh;
    // The ground is a square of 60 by 60 around (-20, 0), which reaches x = 10 and so holds the
    // home point. The pool is cut out of it from x -14 to -6 and from z -19 to -11.
    mesh.Read(BuildNavMesh({.areas = {square(-20, 0, 30)}, .cover = {{square(-10, -15, 4)}}, .home = {0, 0}}));
    GameObject::Create("Ground")->AddComponent<NavMeshSurface>([&](NavMeshSurface& surface) { surface.SetMesh(mesh); });
    Play();
    const Ref<PeopleObj> robber = Launch(1, {-10, 0, -15});
    ASSERT_TRUE(RunUntil([&] { return robber->m_peopleStateData.m_collisionFloor; }));
    RunSeconds(0.6);
    EXPECT_LT(TorsoOf(*robber).y, -1) << "it lies on the water as on a floor";
    ASSERT_TRUE(RunUntil([&] { return robber->m_peopleStateData.m_getUpFinish; }));
    // The larger of the two offsets tells how far out a point lies in a square. At offsets of 4.25
    // and 1 it is 4.25, a quarter beyond the pool's half width of 4, wherever along the rim he
    // gets up.
    const Vec3 offCentre = glm::abs(Where(*robber) - Vec3(-10, 0, -15));
    EXPECT_NEAR(std::max(offCentre.x, offCentre.z), 4.25f, 0.3f) << "on the rim";
    ASSERT_TRUE(RunUntilAllAreHome());
}

TEST_F(Robber, SwingsRoundToCarryAPieceBackTheWayItCame) {
    BootyStruct& duck = Put(kDuck, {-8, 0, -20});
    Play();
    // He lands at z -16 for a duck at z -20, so he first walks away from the car's lane and has to
    // turn about once he holds the piece.
    const Ref<PeopleObj> robber = Launch(1, Where(duck) + 4.f * kForward);
    ASSERT_TRUE(RunUntil([&] { return robber->m_peopleStateData.m_lieFinish; }));
    for (int frame = 0; frame < 120; ++frame) {
        const Vec3 before = robber->m_rogdollRoot->Forward();
        RunFrames();
        // A turn made in one frame would be near 180 degrees, so the limit of 40 demands that it
        // is spread over several.
        ASSERT_LT(AngleBetween(before, robber->m_rogdollRoot->Forward()), 40) << frame;
    }
    EXPECT_FALSE(duck.IsInPlace());
    EXPECT_LT(AngleBetween(robber->m_rogdollRoot->Forward(), Where(Hub().Car()) - Where(*robber)), 10);
}

TEST_F(Robber, GivesUpItsSlotWhenNoHelpComes) {
    BootyStruct& bench = Put(kBench, {-8, 0, -16});
    Play();
    Launch(1, Where(bench));
    // Without this wait the checks at the end would also pass for a bench that nobody ever
    // reached.
    ASSERT_TRUE(RunUntil([&] { return !bench.IsEmpty(); }));
    ASSERT_TRUE(RunUntilAllAreHome());
    EXPECT_TRUE(bench.IsEmpty());
    EXPECT_TRUE(bench.CanJoinPeople());
}

TEST_F(Robber, ThatNeverLandsIsCountedBackIn) {
    Play();
    // At a height of 500 he touches nothing in time. The two checks, at 2.4 and 2.6 seconds, pin
    // the moment at which he is given back to the crew.
    Launch(1, {-8, 500, -16});
    RunSeconds(2.4);
    EXPECT_FALSE(Hub().m_fireController->PeopleIsFull());
    RunSeconds(0.2);
    EXPECT_TRUE(Hub().m_fireController->PeopleIsFull());
}

TEST_F(Robber, WhoBumpsIntoAnOfficerFleesWithEveryoneOnItsPiece) {
    BootyStruct& bench = Put(kBench, {-8, 0, -16});
    // Without a beat the officer does not look round.
    GameObject& officer = PutObject("Police", " {template: level/Officer, position: [20, 0, -16]}");
    Play();
    const Ref<PeopleObj> bumped = Launch(1, Where(bench));
    const Ref<PeopleObj> other = Launch(1, Where(bench));
    RunSeconds(3.5);
    // Both must hold the bench, each with a force of 1, before the officer comes. Otherwise the
    // second would have no piece through which to learn of the bump.
    ASSERT_EQ(bench.m_movingForce, 2);
    // The officer is set down on the first robber, so the second can flee only because they share
    // the bench.
    officer.GetTransform().SetPosition(Where(*bumped));
    RunFrames(3);

    EXPECT_TRUE(bumped->m_peopleStateData.m_escape);
    EXPECT_TRUE(other->m_peopleStateData.m_escape);
    EXPECT_TRUE(bench.IsEmpty());
}

TEST_F(Robber, IsPraisedForEveryThirdLandingBesideLootInARow) {
    // Positions are kept rather than pieces, since a piece may be carried off before its turn.
    std::vector<Vec3> ducks;
    for (int duck = 0; duck < 5; ++duck)
        ducks.push_back(Where(Put(kDuck, {-4.f * duck, 0, -14})));
    Play();
    // Counts the praises on show once the robber has finished lying, so each call plays one whole
    // landing before the next launch.
    const auto praisesAfter = [&](Vec3 target) {
        const Ref<PeopleObj> robber = Launch(1, target);
        EXPECT_TRUE(RunUntil([&] { return robber->m_peopleStateData.m_lieFinish; }));
        return FindObjectsOfType<CarryPrefectItem>().size();
    };

    // Two hits, a landing on empty ground, then two more hits. Were the row not broken by the
    // miss, the third hit, at `ducks[2]`, would already bring a praise; as it is, `ducks[4]` is
    // the third in its row.
    for (const Vec3& target : {ducks[0], ducks[1], Vec3(0, 0, 14), ducks[2], ducks[3]})
        EXPECT_EQ(praisesAfter(target), 0);
    EXPECT_EQ(praisesAfter(ducks[4]), 1);
    RunSeconds(2);
    EXPECT_FALSE(FindObjectOfType<CarryPrefectItem>());
}

// A praise that comes while one still shows takes its place: two a little apart would read "PPerfect!".
TEST_F(Robber, ShowsOnePraiseAtATime) {
    Play();
    CarryPrefectController& praise = *Hub().m_carryPrefectController;
    for (int landing = 0; landing < 3; ++landing)
        praise.AddPrefectCount();
    // Short enough that the first praise still shows when the second one comes.
    RunSeconds(0.2);
    for (int landing = 0; landing < 3; ++landing)
        praise.AddPrefectCount();
    RunFrames();
    EXPECT_EQ(FindObjectsOfType<CarryPrefectItem>().size(), 1);
    EXPECT_EQ(praise.m_tf->Children().size(), 1);
}

TEST_F(Robber, IsFiredAtAHeldFingerUntilTheCarIsEmpty) {
    Play();
    constexpr Vec3 kTarget{-14, 0, -9};
    const FireController& launcher = *Hub().m_fireController;
    // The press is not released until further down, so the launcher sees a held finger for the
    // whole wait.
    InputFeed::Press(Camera::Main()->WorldToScreenPoint(kTarget));

    // Long enough for a second shot but not for a third, which shows that there is a pause between
    // shots.
    RunSeconds(0.2);
    ASSERT_EQ(launcher.m_normalPeopleObjs.size(), 2) << "the launcher cools between shots";
    EXPECT_LT(glm::distance(launcher.m_normalPeopleObjs[0]->m_peopleStateData.m_flyEndPosition, kTarget), 0.05);
    RunSeconds(1.5);
    EXPECT_EQ(launcher.m_normalPeopleObjs.size(), Player().m_tab.GetRobborCount());

    // Released before the wait, as a returned robber could be fired again under a held finger.
    InputFeed::Release();
    EXPECT_TRUE(RunUntilAllAreHome());
}

TEST_F(Robber, KindsAreMarkedOnABarByTheirNotoriety) {
    const Ref<GameObject> screen = LoadObjects(R"(
- name: Screen
  BadFameGrid: {grid: Bar, imagePrefab: Marker}
  children:
    - {name: Bar, RectTransform: {size: [200, 20]}, children: [{name: Stale}]}
    - {name: Marker, RectTransform: {}, Image: {}}
)");
    screen->GetComponent<BadFameGrid>()->Init();
    RunFrames();
    std::vector<float> places;
    for (const Ref<Transform>& marker : screen->GetTransform().Find("Bar")->Children())
        places.push_back(marker->LocalPosition().x);
    // Two markers on a bar 200 wide, at its middle and its end. The exact count also shows that
    // the child named Stale is gone.
    EXPECT_THAT(places, testing::ElementsAre(100, 200));
}

TEST(Crew, IsSharedOutAmongTheKindsWithTheMostNotoriousFirst) {
    struct Case {
        std::array<float, 3> proportions;
        int size;
        std::string_view crew;
    };
    // The digits are the notoriety of each member. Ten in equal shares give three of each kind,
    // and the one left over goes to kind 0. Each kind gets at least one, so shares of 8, 1 and 1
    // of a crew of 5 give 4 + 1 + 1 = 6, and a size of 0 still gives three.
    for (const Case& each : {Case{{1, 1, 1}, 10, "2221110000"}, Case{{8, 1, 1}, 5, "210000"}, Case{{1, 1, 1}, 0, "210"},
                             Case{{0, 0, 0}, 4, "2100"}}) {
        std::array<ROBBER_DATA, 3> kinds;
        for (int fame = 0; fame < 3; ++fame)
            kinds[fame] = {.ACTIVE_BAD_FAME = fame, .PROPORTION = each.proportions[fame]};
        std::string crew;
        for (const ROBBER_DATA* kind :
             ComposeCrew(std::array<const ROBBER_DATA*, 3>{&kinds[0], &kinds[1], &kinds[2]}, each.size))
            crew += std::to_string(kind->ACTIVE_BAD_FAME);
        EXPECT_EQ(crew, each.crew);
    }
}

TEST(FeverAim, SweepsOutAndBackAlongItsLine) {
    // From 10 along +X to 10 along -X.
    const FeverStaticData line{30, 0, 10, 180, 10};
    // The line is 20 long, so a round takes 40. At 25 the aim has gone 20 out and 5 back, from -10
    // to -5; at 45 it is 5 into its second round, at 5. The z of 3 comes from the centre and stays
    // unchanged.
    for (const auto& [length, x] : {std::pair{0.f, 10.f}, {5.f, 5.f}, {19.f, -9.f}, {25.f, -5.f}, {45.f, 5.f}})
        EXPECT_LT(glm::distance(line.AimAfter(length, {0, 0, 3}), Vec3(x, 0, 3)), 1e-3) << length;
}

} // namespace
} // namespace game
