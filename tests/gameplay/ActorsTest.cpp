/*
 * Plays short levels with big loot, a boss, police and pedestrians, and checks who takes a piece,
 * who flees and what is paid. A test places its objects first, then opens or plays the level,
 * launches robbers and waits with RunUntil for a state to come about. After Open robbers already
 * act while officers stand still; Play sets the officers off. Objects are watched through Ref,
 * which turns false once its object is destroyed, so waiting for !slide means waiting until the
 * slide is gone.
 */
#include "LevelTest.h"

#include "data/Lookups.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/controls/Slider.h"
#include "gameplay/Placement.h"
#include "gameplay/boss/BossController.h"
#include "gameplay/boss/BossObj.h"
#include "gameplay/pedestrian/PedestrianController.h"
#include "gameplay/pedestrian/PedestrianObj.h"
#include "gameplay/police/PoliceObj.h"
#include "ui/hud/UIBossController.h"

namespace game {
namespace {

constexpr Vec3 kLawn{-6, 0, -14};

using BigLoot = LevelTest;

TEST_F(BigLoot, SendsRobbersToThePartThatOthersHaveStartedOn) {
    BigBooty& slide = PutSlide(kLawn);
    Play();
    // Each call launches one more robber. Six join in all, and the five after the first must be
    // given the part he started on.
    const auto join = [&] { return slide.PeopleJoinToBooty(Launch(1, kLawn)->m_peopleStateData.m_carryForceData); };
    const Ref<BootyStruct> started = join().m_bootyStruct;
    ASSERT_TRUE(started);
    for (int robbers = 1; robbers < 6; ++robbers)
        EXPECT_EQ(join().m_bootyStruct, started);
}

TEST_F(BigLoot, OffersRobbersWhatLiesOnAPartBeforeThePart) {
    BigBooty& slide = PutSlide(kLawn);
    const Ref<BootyStruct> covered = slide.m_bootyStructs[0];
    const Ref<BootyStruct> onTop = slide.m_bootyStructs[1];
    // The covered part comes first in the slide's list, so plain list order would offer it too
    // early.
    covered->m_preBootys = {onTop};
    Play();
    for (const Ref<BootyStruct>& next : {onTop, covered}) {
        // A hundred robbers for each part, so that carrying strength does not hold up the wait.
        Launch(100, kLawn);
        ASSERT_TRUE(RunUntil([&] { return !next; }));
    }
    EXPECT_FALSE(slide.CanJoinPeople({}));
    EXPECT_THAT(slide.GetReward(), testing::IsEmpty());
}

class Boss : public LevelTest {
protected:
    Boss() { Player().m_playerUseBoss.m_BOSS_DATA = &m_boss; }

    static bool AreBackAtTheCar() { return Hub().m_bossController->BossIsNormal(); }

    // A copy of the first table row, so that a test can change it without touching the table. It
    // is a member because the player holds a pointer to it throughout the test.
    BOSS_DATA m_boss = *DICT_BOSS::Para().begin();
};

TEST_F(Boss, CarriesWhatAnEarlierRunLeftOfABigLoot) {
    // Part 1 counts as brought in earlier, so the boss has only the second part to earn: the gold
    // is the reward of a2 alone and the list grows from 1 to 1, 2.
    m_level->m_collectionBootys = {1};
    const Ref<BigBooty> slide = PutSlide(kLawn);
    Play();
    ASSERT_TRUE(RunUntil([&] { return !slide; }));

    EXPECT_EQ(Gold(), RewardOf(EBootyId::大物件滑梯a2));
    EXPECT_THAT(m_level->m_collectionBootys, testing::ElementsAre(1, 2));
    EXPECT_TRUE(RunUntil(AreBackAtTheCar));
    EXPECT_EQ(Log::ErrorCount(), 0) << Logged();
}

TEST_F(Boss, TakesABigLootFromRobbersAndIsPaidForAllOfIt) {
    const Ref<BigBooty> slide = PutSlide(kLawn);
    // Opened but not yet played, so the robber has hold of a part before the boss comes for the
    // slide.
    Open();
    const Ref<PeopleObj> robber = Launch(1, kLawn);
    ASSERT_TRUE(RunUntil([&] { return robber->m_peopleStateData.IsCarrying(); }));
    Play();
    ASSERT_TRUE(RunUntil([&] { return slide->HasBoss(); }));
    // The takeover ends the robber's carrying and closes the slide to newcomers. One boss carries
    // it, so m_boss2 must stay empty-handed.
    EXPECT_FALSE(robber->m_peopleStateData.IsCarrying());
    EXPECT_FALSE(slide->CanJoinPeople({}));
    EXPECT_FALSE(Hub().m_bossController->m_boss2->m_bossStateData.IsCarrying());

    ASSERT_TRUE(RunUntil([&] { return !slide; }));
    // The robber's part is not lost by the takeover: both rewards are paid in full.
    EXPECT_EQ(Gold(), RewardOf(EBootyId::大物件滑梯a1) + RewardOf(EBootyId::大物件滑梯a2));
}

TEST_F(Boss, RestsAfterAThrowWhileHisBubbleFills) {
    constexpr float kRest = 4;
    Player().m_debugData.m_bossCarryCD = kRest;
    // Three benches, so that after two have been thrown there is still one to set out for.
    for (const float along : {0.f, 4.f, 8.f})
        Put(kBench, kLawn + along * kRight);
    Play();
    const auto gauge = [] { return FindObjectOfType<UIBossBubble>()->GetComponentInChildren<Slider>(); };
    ASSERT_TRUE(RunUntil([] { return !AreBackAtTheCar(); }));
    EXPECT_FALSE(gauge());
    ASSERT_TRUE(RunUntil([] { return Gold() == 2 * RewardOf(kBench) && AreBackAtTheCar(); }));

    ASSERT_TRUE(gauge());
    // The gauge is looked up anew each time because the bubble comes and goes. Half full means
    // about 2 of the 4 seconds have passed; he must then stay for 1 more and leave within the 2
    // after that.
    ASSERT_TRUE(RunUntil([&] { return gauge() && gauge()->GetValue() >= 0.5f; }, kRest));
    EXPECT_FALSE(RunUntil([] { return !AreBackAtTheCar(); }, kRest / 4));
    EXPECT_TRUE(RunUntil([] { return !AreBackAtTheCar(); }, kRest / 2));
}

TEST_F(Boss, WithoutAModelStillFinishesHisThrow) {
    m_boss.ASSETBUNDLE = 0;
    const Ref<BootyStruct> bench = Put(kBench, kLawn);
    Play();
    ASSERT_TRUE(RunUntil([&] { return !bench; }));
    // Three seconds are allowed for the throw to end and him to be back in his normal state, with
    // no model to show it.
    EXPECT_TRUE(RunUntil(AreBackAtTheCar, 3));
}

TEST_F(Boss, CatchesUpWithTheMovingCarWhenHisLoadVanishes) {
    m_row.CAR_FULL_SPEED = 4;
    BootyStruct& bench = Put(kBench, kLawn);
    Play();
    ASSERT_TRUE(RunUntilLifted(bench));
    // Takes the load out of his hands on the way. He must still reach the car, which drives on at
    // 4, within six seconds, and the level must go on.
    Destroy(bench.Owner());
    EXPECT_TRUE(RunUntil(AreBackAtTheCar, 6));
    EXPECT_EQ(Phase(), EGamePhaseState::Gaming);
}

TEST_F(Boss, AndRobbersOnOnePieceMoveByTheRobbersRule) {
    BootyStruct& bench = Put(kBench, kLawn);
    Open();
    // The weight is changed on a copy, so the table keeps its own. The copy is in place before
    // Play, so the boss meets the bench at its new weight.
    STOLEN_GOODS_DATA heavy = *bench.m_DATA;
    heavy.WEIGHT = 105;
    bench.m_DATA = &heavy;
    Play();
    // The boss has to be on the bench before the robbers come, so that both kinds share one piece.
    ASSERT_TRUE(RunUntil([&] { return !bench.IsEmpty(); }));
    Launch(20, kLawn);
    ASSERT_TRUE(RunUntilLifted(bench));
    RunFrames(2);
    // At a weight of 105 the expected speed is 105 / 120, that is 0.875 of the robbers' transport
    // speed.
    EXPECT_FLOAT_EQ(bench.m_stateData.m_carry_moveSpeed, Player().m_tab.GetTransportSpeed() * 105 / 120);
}

class Police : public LevelTest {
protected:
    /// On a beat from the first point toward -Z, unless it is given other points.
    const PoliceObj& PutOfficer(const std::string& points = "[{name: A, position: [2, 0, -8], PoliceMovePoint: {}}, "
                                                            "{name: B, position: [2, 0, -30], PoliceMovePoint: {}}]") {
        // The points become the children of Path in the officer's template. The line breaks and
        // indents belong to the YAML, so points has to be a list on one line, as the default is.
        GameObject& officer = PutObject(
            "Police", "\n  template: level/Officer\n  overrides:\n    Path:\n      children: " + points + "\n");
        return *officer.GetComponent<PoliceObj>();
    }

    /// A robber who has landed there and stays, once the level is open.
    Ref<PeopleObj> StandingAt(Vec3 place) {
        const Ref<PeopleObj> robber = Launch(1, place);
        // Switched off first, so that he does not walk away from the spot. Officers see only
        // robbers whose m_lieFinish is set, so it is set by hand here.
        robber->SetEnabled(false);
        robber->GetTransform().SetPosition(place);
        robber->m_peopleStateData.m_lieFinish = true;
        return robber;
    }
};

TEST_F(Police, AtACatchEveryRobberInTheConeFlees) {
    const PoliceObj& officer = PutOfficer();
    Open();
    // The officer starts at z = -8 facing -Z. The first robber is 12 ahead, beyond the 10 that he
    // can see, so he walks a little before the chase. The second stands 1.5 to the side and 3
    // farther on, and the third is 6 behind the start and must be left alone.
    const Ref<PeopleObj> caught = StandingAt({2, 0, -20});
    const Ref<PeopleObj> beside = StandingAt({3.5f, 0, -23});
    const Ref<PeopleObj> behind = StandingAt({2, 0, -2});
    Play();
    ASSERT_TRUE(RunUntil([&] { return officer.m_stateData.m_state == EPoliceStateType::Purse; }, 3));
    EXPECT_EQ(officer.m_stateData.m_targetRobber, caught);
    ASSERT_TRUE(RunUntil([&] { return caught->m_peopleStateData.m_escape; }, 5));

    // By the time the caught robber flees, the officer must already have turned back.
    EXPECT_EQ(officer.m_stateData.m_state, EPoliceStateType::Back);
    EXPECT_TRUE(beside->m_peopleStateData.m_escape);
    EXPECT_FALSE(behind->m_peopleStateData.m_escape);
    EXPECT_LT(GroundDistance(Where(officer), Where(*caught)), 2);
}

TEST_F(Police, GiveUpAChaseWhenTheRobberIsGoneAndTakeUpAnotherOnTheWayBack) {
    const PoliceObj& officer = PutOfficer();
    Open();
    const Ref<PeopleObj> first = StandingAt({2, 0, -20});
    Play();
    ASSERT_TRUE(RunUntil([&] { return officer.m_stateData.m_state == EPoliceStateType::Purse; }, 3));
    // The target vanishes in mid-chase, and two frames must be enough to give it up. The officer
    // is then still far from his first point, so the next robber meets him on the way back.
    Destroy(first->Owner());
    RunFrames(2);
    ASSERT_EQ(officer.m_stateData.m_state, EPoliceStateType::Back);

    // He walks back toward the first point, in +Z.
    const Ref<PeopleObj> second = StandingAt(Where(officer) + Vec3(0, 0, 4));
    EXPECT_TRUE(RunUntil([&] { return officer.m_stateData.m_targetRobber == second; }, 0.2));
    EXPECT_EQ(officer.m_stateData.m_state, EPoliceStateType::Purse);
}

TEST_F(Police, WithABeatOfOnePointNeverLookOut) {
    const PoliceObj& officer = PutOfficer("[{name: A, position: [2, 0, -8], PoliceMovePoint: {}}]");
    Open();
    const Ref<PeopleObj> robber = StandingAt({2, 0, -4});
    // The robber is in view, so it is the beat of one point that keeps the officer on patrol, not
    // a lack of sight.
    ASSERT_EQ(officer.m_view->GetViewPeopleObj(), robber);
    Play();
    RunSeconds(2);
    EXPECT_EQ(officer.m_stateData.m_state, EPoliceStateType::Patrol);
    EXPECT_FALSE(robber->m_peopleStateData.m_escape);
    EXPECT_LT(glm::distance(Where(officer), Vec3(2, 0, -8)), 0.1f);
}

TEST_F(Police, SeeOnlyRobbersOnTheirFeetInsideTheCone) {
    const PoliceView& view =
        *PutObject("Effects", " {name: View, position: [0, 0, -12], rotation: [0, 180, 0], PoliceView: {}}")
             .GetComponent<PoliceView>();
    Play();
    // The view looks along -Z from z = -12. Seen are the robbers at a distance of 9.5 straight
    // ahead and at 5, about 37 degrees off the middle. Not seen are those at 10.2, at about 51
    // degrees off, and behind; the last two are in the cone but have not landed or are already
    // fleeing.
    const Ref<PeopleObj> far = StandingAt({0, 0, -21.5f});
    const Ref<PeopleObj> near = StandingAt({3, 0, -16});
    StandingAt({0, 0, -22.2f});
    StandingAt({5, 0, -16});
    StandingAt({0, 0, -10});
    StandingAt({0, 0, -14})->m_peopleStateData.m_lieFinish = false;
    StandingAt({0, 0, -15})->m_peopleStateData.m_escape = true;

    EXPECT_THAT(view.GetViewPeopleObjs(), testing::UnorderedElementsAre(far, near));
    // The single answer is the nearest, at 5 against 9.5, although the far one was placed first.
    EXPECT_EQ(view.GetViewPeopleObj(), near);
}

TEST_F(Police, MarkTheEdgeOfTheirConeByItsTurn) {
    const PoliceView& view =
        *PutObject("Effects", " {name: View, position: [1, 0, -12], rotation: [0, 180, 0], PoliceView: {}}")
             .GetComponent<PoliceView>();
    // The edge lies 10 from the view and the angle starts at the view's own right, which its half
    // turn points to -X: 1 - 10 = -9. A quarter turn on is straight ahead, at z = -12 - 10 = -22.
    for (const auto& [angle, point] : {std::pair{0.f, Vec3(-9, 0, -12)}, {90.f, Vec3(1, 0, -22)}}) {
        SCOPED_TRACE(angle);
        EXPECT_LT(glm::distance(view.GetCirClePoint(angle), point), 1e-4f);
    }
}

TEST_F(Police, WalkTheirBeatBackAndForthOncePlayHasBegun) {
    const PoliceObj& officer = PutOfficer();
    Open();
    RunSeconds(0.5);
    EXPECT_LT(glm::distance(Where(officer), Vec3(2, 0, -8)), 0.1f);
    Play();
    // The third leg shows that he turns round at the near end as well as at the far one.
    for (const float end : {-30.f, -8.f, -30.f})
        ASSERT_TRUE(RunUntil([&] { return std::abs(Where(officer).z - end) < 0.6f; }, 15)) << end;
}

TEST_F(Police, MakeACarrierDropAPieceThatCanBeClaimedAgain) {
    BootyStruct& duck = Put(kDuck, {0, 0, -24});
    const PoliceObj& officer = PutOfficer();
    Play();
    const Ref<PeopleObj> robber = Launch(1, Where(duck));
    ASSERT_TRUE(RunUntilLifted(duck));
    ASSERT_TRUE(RunUntil([&] { return robber->m_peopleStateData.m_escape; }, 3));
    RunSeconds(0.2);

    // The dropped duck must be free for others and not still tied to the robber who fled. Nobody
    // fetches it, so the gold is 0 once all are home.
    EXPECT_TRUE(duck.CanJoinPeople());
    EXPECT_TRUE(RunUntil([&] { return officer.m_stateData.m_state == EPoliceStateType::Patrol; }));
    EXPECT_TRUE(RunUntilAllAreHome());
    EXPECT_EQ(Gold(), 0);
}

class Pedestrian : public LevelTest {
protected:
    Pedestrian() {
        // The pedestrian stands on kLawn with a duck one step ahead as the box. Its number is 1,
        // which the last test lists as collected.
        m_pedestrian = PutObject("Pedestrians", " {template: level/Pedestrian, position: [-6, 0, -14]}")
                           .GetComponent<PedestrianObj>();
        m_pedestrian->m_carryBox = Put(kDuck, kLawn + kForward, 1);
    }

    /// Sends them off along the road, away from the car, with the box in their hands.
    void SetWalking() {
        PutObject("Effects", " {name: Walk, children: [{name: A, position: [-6, 0, -14], PedestrianMovePoint: {}}, "
                             "{name: B, position: [-90, 0, -14], PedestrianMovePoint: {}}]}");
        m_pedestrian->m_movePointParent = Holder("Effects");
        m_pedestrian->m_moveType = EPedestrianMoveType::Once;
        m_pedestrian->m_carryBox->GetTransform().SetParent(m_pedestrian->GetTransform());
        // The search starts at the pedestrian and includes the box now that it is a child.
        // DestroyNow removes the body before any frame can move it.
        DestroyNow(m_pedestrian->GetComponentInChildren<Rigidbody>());
    }

    /// Where they were last seen.
    Vec3 RobAndWatch() {
        Play();
        Launch(1, kLawn + kForward);
        Vec3 last;
        // EXPECT and not ASSERT, because ASSERT_TRUE can only be used in a function that returns
        // void.
        EXPECT_TRUE(RunUntil([&] {
            // The position cannot be asked for once they are gone, so it is noted at each check
            // and the last one is kept.
            last = m_pedestrian ? Where(*m_pedestrian) : last;
            return !m_pedestrian;
        }));
        EXPECT_EQ(Log::ErrorCount(), 0) << Logged();
        return last;
    }

    Ref<PedestrianObj> m_pedestrian;
};

TEST_F(Pedestrian, RunsToTheNearestEscapePoint) {
    PutObject("EscapePoints", " {name: Far, position: [-30, 0, -14]}");
    PutObject("EscapePoints", " {name: Near, position: [-6, 0, -24]}");
    // Near is 10 away and Far is 24. Far is placed first, so taking the first point would fail.
    EXPECT_LT(glm::distance(RobAndWatch(), Vec3(-6, 0, -24)), 1.2f);
}

TEST_F(Pedestrian, WithNowhereToRunStaysWhereTheyWereRobbed) {
    // With no parent there are no escape points at all. They must still enter Escape, but neither
    // move, vanish nor log an error.
    m_controllers->GetComponent<PedestrianController>()->m_pedestrianEscapeParent = {};
    Play();
    Launch(1, kLawn + kForward);
    ASSERT_TRUE(RunUntil([&] { return m_pedestrian->m_stateData.m_stateType == EPedestrianStateType::Escape; }));
    RunSeconds(3);
    ASSERT_TRUE(m_pedestrian);
    EXPECT_TRUE(m_pedestrian->Owner().ActiveInHierarchy());
    EXPECT_LT(glm::distance(Where(*m_pedestrian), kLawn), 0.1f);
    EXPECT_EQ(Log::ErrorCount(), 0) << Logged();
}

TEST_F(Pedestrian, IsCaughtUpWithByABoss) {
    SetWalking();
    Player().m_playerUseBoss.m_BOSS_DATA = &*DICT_BOSS::Para().begin();
    Play();
    // The box moves off in their hands, so the boss has to follow it and not go to where it first
    // lay.
    EXPECT_TRUE(RunUntilLifted(*m_pedestrian->m_carryBox));
}

TEST_F(Pedestrian, IsCaughtUpWithByARobber) {
    SetWalking();
    Play();
    Launch(1, kLawn - kRight);
    EXPECT_TRUE(RunUntilLifted(*m_pedestrian->m_carryBox));
}

TEST_F(Pedestrian, WhoseBoxIsCollectedDoesNotAppear) {
    m_level->m_collectionBootys = {1};
    Play();
    // The pedestrian is kept but switched off, so the object can still be asked.
    EXPECT_FALSE(m_pedestrian->Owner().ActiveSelf());
}

} // namespace
} // namespace game
