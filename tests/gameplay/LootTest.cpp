/*
 * Follows pieces of loot from lying in the level, through being lifted, carried and thrown, to the
 * reward in the player's bag. A typical test places loot and edits the row, starts the level,
 * launches robbers of chosen strength at the loot and then checks positions, carry state, gold and
 * logged errors. Some go round the robbers and drive a join, a throw or a search directly.
 */
#include "LevelTest.h"

#include "gameplay/fever/FeverController.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/loot/Haulage.h"
#include "gameplay/robber/PeopleTools.h"

namespace game {
namespace {

using Loot = LevelTest;
constexpr Vec3 kLawn{-8, 0, -16};

TEST_F(Loot, WaitsForItsWeightAndIsSlowedBySurplusForce) {
    // Held by Ref, not by reference, because the test asks at the end whether the piece still
    // exists.
    const Ref<BootyStruct> bench = Put(kBench, kLawn, 1);
    Play();
    Launch(3, kLawn);
    RunSeconds(3);
    EXPECT_EQ(bench->GetForceString(), "3/4");
    EXPECT_TRUE(bench->IsInPlace());

    const Ref<PeopleObj> helper = Launch(2, kLawn);
    ASSERT_TRUE(RunUntilLifted(*bench));
    RunSeconds(0.5);
    const Vec3 before = Where(*bench);
    RunSeconds(1);
    // Weight 4 against force 3 + 2 = 5 gives four fifths of the transport speed. The measurement
    // lasts one second, so the distance equals the speed; the half second before it keeps the lift
    // out of the figure.
    EXPECT_NEAR(glm::distance(before, Where(*bench)), Player().m_tab.GetTransportSpeed() * 4 / 5, 0.1);
    EXPECT_GT(Where(*bench->m_bootyObj).y, 2) << "it rides above the carriers' hands";
    EXPECT_LT(glm::distance(Where(*helper), Where(*bench)), 3);

    ASSERT_TRUE(RunUntilAllAreHome());
    EXPECT_FALSE(bench);
    EXPECT_EQ(Gold(), RewardOf(kBench));
    EXPECT_THAT(m_level->m_collectionBootys, testing::ElementsAre(1));
    EXPECT_EQ(Log::ErrorCount(), 0) << Logged();
}

TEST_F(Loot, GoesToARobberWhoIsStrongEnoughAlone) {
    BootyStruct& bench = Put(kBench, kLawn);
    Play();
    const Ref<PeopleObj> weak = Launch(1, kLawn);
    RunSeconds(1);
    const Ref<PeopleObj> strong = Launch(4, kLawn);
    RunSeconds(1);
    ASSERT_TRUE(weak->m_peopleStateData.IsCarrying());

    ASSERT_TRUE(RunUntilLifted(bench));
    // The force is 4, not 1 + 4: the strong robber replaces the weak one instead of joining him,
    // and takes the centre location.
    EXPECT_EQ(bench.m_movingForce, 4);
    EXPECT_FALSE(weak->m_peopleStateData.IsCarrying());
    EXPECT_EQ(strong->m_peopleStateData.m_bootyHandlingLocation, bench.Node().m_centerLocation);
}

TEST_F(Loot, RefusesAJoinThatFindsNoSlot) {
    BootyStruct& bench = Put(kBench, kLawn);
    Play();
    // With a single location left, the second carrier is refused although force 1 is still short
    // of the bench's weight 4. The refused join must not add to the force.
    bench.Node().m_handlingLocations.resize(1);
    const auto carrier = [] { return CarryForce{.m_movingForce = 1, .m_obj = GameObject::Create("Carrier")}; };

    EXPECT_TRUE(bench.PeopleJoinToCarry(carrier()).m_joinResult);
    EXPECT_FALSE(bench.PeopleJoinToCarry(carrier()).m_joinResult);
    EXPECT_EQ(bench.m_movingForce, 1);
}

TEST_F(Loot, IsFreedByTheLastOfItsPrerequisites) {
    BootyStruct& bottom = Put(kDuck, kLawn);
    BootyStruct& left = Put(kDuck, kLawn + 8.f * kRight);
    BootyStruct& right = Put(kDuck, kLawn - 8.f * kRight);
    // The third prerequisite has index id 3, which the next line marks as already collected, so
    // only left and right still hold the bottom piece down. It must stay closed after the first of
    // them is lifted.
    bottom.m_preBootys = {left, right, Put(kDuck, kLawn, 3)};
    m_level->m_collectionBootys = {3};
    Play();

    Launch(1, Where(left));
    ASSERT_TRUE(RunUntilLifted(left));
    EXPECT_FALSE(bottom.CanJoinPeople());
    Launch(1, Where(right));
    ASSERT_TRUE(RunUntilLifted(right));
    Launch(1, kLawn);
    EXPECT_TRUE(RunUntilLifted(bottom));
}

TEST_F(Loot, IsNotBlockedByAPrerequisiteThatIsItselfCovered) {
    BootyStruct& bottom = Put(kDuck, kLawn);
    BootyStruct& middle = Put(kDuck, kLawn);
    bottom.m_preBootys = {middle};
    // Three pieces form a chain: the last covers middle, and middle covers bottom. Middle is
    // closed, and a prerequisite that is itself closed does not count against bottom.
    middle.m_preBootys = {Put(kDuck, kLawn)};
    Open();
    EXPECT_FALSE(middle.CanJoinPeople());
    EXPECT_TRUE(bottom.CanJoinPeople());
}

TEST_F(Loot, IsTakenOffAStackWithoutAJumpAndLeavesNothingInTheAir) {
    m_row.DIAMOND_COUNT = 1;
    BootyStruct& duck = Put(kDuck, kLawn + 2.f * kUp);
    Play();
    Launch(1, kLawn);
    // The piece is checked frame by frame until it is thrown, so a jump of 0.3 or more in any
    // single frame fails. The time limit ends the loop if no throw comes.
    while (!duck.m_stateData.m_isThrowBooty && Time::Now() < 30) {
        const Vec3 before = Where(*duck.m_bootyObj);
        RunFrames();
        ASSERT_LT(glm::distance(before, Where(*duck.m_bootyObj)), 0.3f);
    }
    // The duck is the only piece placed, so index 1 is the diamond. It has to lie on the ground
    // even though the duck started 2 above it.
    const BootyStruct& diamond = *Hub().m_bootyController->m_bootys.at(1);
    EXPECT_NEAR(Where(*diamond.m_bootyObj).y, 0, 0.1);
}

TEST_F(Loot, LiesOnTheGroundWhenAnEarlierRunTookWhatWasUnderIt) {
    BootyStruct& top = Put(kDuck, kLawn + kUp, 2);
    // The bench is the piece underneath, and its id 1 is listed as collected before the level
    // starts. The duck placed at height 1 must therefore come down to 0.
    Put(kBench, kLawn, 1).m_preBootys = {top};
    m_level->m_collectionBootys = {1};
    Play();
    EXPECT_NEAR(Where(*top.m_bootyObj).y, 0, 0.1);
}

TEST_F(Loot, GivenUpOnTheWayCannotBeClaimedAgain) {
    BootyStruct& duck = Put(kDuck, kLawn);
    Play();
    const Ref<PeopleObj> robber = Launch(1, kLawn);
    // The short limit makes the robber give up while still carrying, so the duck ends up on the
    // ground along the way, with no one holding it and closed to new carriers.
    robber->m_carry_goHome_overtime = 0.5f;
    ASSERT_TRUE(RunUntilAllAreHome());
    RunSeconds(1);

    EXPECT_FALSE(duck.Node().HasPeople());
    EXPECT_NEAR(Where(*duck.m_bootyObj).y, 0, 0.1);
    EXPECT_FALSE(duck.CanJoinPeople());
    EXPECT_EQ(Log::ErrorCount(), 0) << Logged();
}

TEST_F(Loot, IsThrownOntoTheMovingCarAndShrinksByTheSecondsFlown) {
    // Both speeds are set alike, so it does not matter which one the car uses.
    m_row.CAR_FULL_SPEED = m_row.CAR_NO_FULL_SPEED = 6;
    Play();
    const Ref<GameObject> crate = GameObject::Create("Crate");
    crate->GetTransform().SetPosition(kLawn);
    ThrownModel& model = *crate->AddComponent<ThrownModel>();
    ThrowFlight flight;
    flight.Begin(model);
    const Vec3 carBefore = Where(Hub().Car());

    int steps = 0;
    float highest = 0;
    for (bool landed = false; !landed;) {
        // Stops the test if the flight never reports a landing; 60 is twice the expected number of
        // steps.
        ASSERT_LT(steps, 60);
        RunFrames();
        ++steps;
        landed = flight.Step(model);
        highest = std::max(highest, Where(model).y);
    }

    EXPECT_EQ(steps, 30) << "half a second of fixed steps";
    EXPECT_GT(glm::distance(carBefore, Where(Hub().Car())), 2) << "the car drove on meanwhile";
    // The target is the car's position now, not the one at the start of the flight, so the throw
    // has to track the car.
    EXPECT_LT(glm::distance(Where(model), Hub().Car().GetThrowBootyPosition()), 0.01);
    EXPECT_GT(highest, Hub().Car().GetThrowBootyPosition().y + 3) << "it flies in an arc";
    EXPECT_NEAR(model.GetTransform().LocalScale().x, 0.6, 0.01) << "half way from its own scale toward 0.2";
}

TEST_F(Loot, PaysDoubleAtAHighPrice) {
    m_row.HIGH_PRICE_RATIO = 1;
    Put(kDuck, kLawn);
    Play();
    Launch(1, kLawn);
    ASSERT_TRUE(RunUntilAllAreHome());
    EXPECT_EQ(Gold(), 2 * RewardOf(kDuck));
}

TEST_F(Loot, LeavesItsDiamondBehindToBeFetched) {
    m_row.DIAMOND_COUNT = 3;
    Put(kDuck, kLawn);
    Play();
    for (int trip = 0; trip < 3; ++trip) {
        Launch(1, kLawn);
        ASSERT_TRUE(RunUntilAllAreHome());
    }
    // Three trips still pay for one duck and one diamond reward, although DIAMOND_COUNT is 3.
    EXPECT_EQ(Gold(), RewardOf(kDuck));
    EXPECT_EQ(Player().m_bag.GetItemCount(EItemId::Diamond), RewardOf(kDiamondBooty));
}

TEST_F(Loot, WithoutItsRowsStaysOutOfPlay) {
    m_row.HIGH_PRICE_RATIO = 1;
    Player().m_fever.OpenFeverFun();
    // The id is changed only after Put has used the duck's row to create the object, so the
    // missing row is first met when the level starts. Fever and the high price are switched on as
    // well, and still just one error may be logged.
    Put(kDuck, kLawn).m_bootyId = static_cast<EBootyId>(7);
    Play();
    Launch(1, kLawn);
    ASSERT_TRUE(RunUntilAllAreHome());

    EXPECT_FALSE(Hub().m_feverController->m_feverObj);
    EXPECT_THAT(Logged(), testing::HasSubstr("初始化赃物失败,STOLEN_GOODS表不存在id:7"));
    EXPECT_EQ(Log::ErrorCount(), 1) << Logged();
}

TEST_F(Loot, WithoutARewardIsDeliveredAndPaysNothing) {
    BootyStruct& duck = Put(kDuck, kLawn, 2);
    Play();
    // Cleared after Play, once the level has been set up. Delivery must still record index id 2
    // while the gold stays at 0.
    duck.RecycleReward().reset();
    Launch(1, kLawn);
    ASSERT_TRUE(RunUntilAllAreHome());

    EXPECT_THAT(m_level->m_collectionBootys, testing::ElementsAre(2));
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Log::ErrorCount(), 0) << Logged();
}

TEST_F(Loot, SearchChoosesTheNearerOfAPieceAndABigLootAndNeitherOnATie) {
    const Ref<BootyStruct> duck = Put(kDuck, kLawn + 4.f * kRight);
    const Ref<BigBooty> slide = PutSlide(kLawn - 4.f * kRight);
    Open();
    const auto search = [](float x) {
        return PeopleTools::PeopleFindBooty({.m_movingForce = 1}, kLawn + x * kRight, 6);
    };

    // The duck lies at +4 and the slide at -4. From +1 they are 3 and 5 away, from -1 the reverse,
    // and from 0 both are 4 away, so the search reports no result.
    EXPECT_EQ(search(1).m_bootyStruct, duck);
    EXPECT_EQ(search(-1).m_bigBooty, slide);
    EXPECT_FALSE(search(0).m_res);
}

} // namespace
} // namespace game
