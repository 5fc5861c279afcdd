/*
 * Plays raids in the real game and checks what they bring in or cost: slides carried by a boss,
 * dropped pieces, robbed pedestrians, fever and road blocks. A test opens a level, hangs a watcher
 * on `m_afterEachFrame` and starts the run. Then `RobUntil` sends robbers by the test's choice of
 * loot, or the bot plays the level by itself. Much of what is watched exists for only part of a
 * run, so the watchers latch values, and ids or positions are copied before their objects go.
 */
#include "WholeGameTest.h"

#include "gameplay/Placement.h"
#include "gameplay/Tuning.h"
#include "gameplay/bigloot/BigBooty.h"
#include "gameplay/bigloot/BigBootyController.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/car/RoadBlock.h"
#include "gameplay/fever/FeverController.h"
#include "gameplay/launcher/FireController.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/pedestrian/PedestrianController.h"
#include "gameplay/pedestrian/PedestrianObj.h"
#include "gameplay/robber/PeopleObj.h"

#include <map>
#include <ranges>

namespace playtest {
namespace {

using namespace game;

constexpr int kStraightLevel = 1020100;
constexpr int kRoadBlockLevel = 1020103;
constexpr int kPedestrianLevel = 1020104;
constexpr int kPoliceLevel = 1020201;
constexpr int kSlideLevel = 1020204;
constexpr int kFirstBoss = 2040001;

// Compares ids and asks the hub anew on each call, so it also works after a replay and for pieces
// that no longer exist.
bool IsCollected(int id) {
    return std::ranges::count(Hub().m_levelData->m_collectionBootys, id) > 0;
}

/// A level of which only the first slide is left, so that nothing else draws the bosses away.
class Slide : public WholeGame {
protected:
    // Notes the parts of the first big booty and enters all other pieces as collected. The level
    // is thinned out only by the next `Replay`, which both tests call before they rob.
    void SetUp() override {
        Open(kSlideLevel, 20);
        ASSERT_FALSE(Hub().m_bigBootyController->m_allBigBootys.empty());
        for (const Ref<BootyStruct>& member : Hub().m_bigBootyController->m_allBigBootys[0]->GetBootyStructs())
            m_parts.push_back(member->m_bootyIndexId);
        // With a single part, taking one would leave nothing for the boss to bring.
        ASSERT_GE(m_parts.size(), 2);
        for (const LevelData_Booty& piece : Hub().m_runtimeLevelData->m_levelDatas->m_bootys) {
            if (!std::ranges::count(m_parts, piece.m_bootyIndexId))
                Hub().m_levelData->m_collectionBootys.push_back(piece.m_bootyIndexId);
        }
    }

    size_t PartsCollected() const { return std::ranges::count_if(m_parts, IsCollected); }

    // Replays with a boss and has to come last in a test, because the frame hook it leaves behind
    // refers to its local variables.
    void ExpectABossToBringTheRestAtOnce() {
        Player().m_playerUseBoss.SetBossId(kFirstBoss);
        Replay();
        const size_t before = PartsCollected();
        // Robbers clear only what blocks the road, which keeps the car moving and leaves the rest
        // to the boss.
        const auto roadBlock = [](const Sighting& seen) { return seen.blocksRoad; };
        size_t delivered = before;
        // Freezes the count in the frame in which it first rises. With three parts and one
        // collected before, a boss that brings the rest makes it 3, while parts arriving one by
        // one would freeze it at 2 and fail the test.
        m_afterEachFrame = [&] { delivered = delivered > before ? delivered : PartsCollected(); };
        EXPECT_TRUE(RobUntil(roadBlock, [&] { return delivered > before; }));
        EXPECT_EQ(delivered, m_parts.size());
    }

    std::vector<int> m_parts;
};

TEST_F(Slide, IsCarriedWholeByABoss) {
    ExpectABossToBringTheRestAtOnce();
}

TEST_F(Slide, IsCarriedByABossOnAReplayAfterRobbersTookAPart) {
    Replay();
    std::optional<int> part;
    // Settles on the first big booty part that comes into view and takes no other piece from then
    // on, so that the rest of the slide stays where it is.
    const auto onePart = [&](const Sighting& seen) {
        if (!part && seen.piece->m_bigBooty)
            part = seen.piece->m_bootyIndexId;
        return part == seen.piece->m_bootyIndexId;
    };
    ASSERT_TRUE(RobUntil(onePart, [&] { return PartsCollected() > 0; }));
    ASSERT_LT(PartsCollected(), m_parts.size());

    ExpectABossToBringTheRestAtOnce();
}

TEST_F(WholeGame, APieceDroppedAtACatchIsClaimedAgain) {
    Open(kPoliceLevel, 20);
    Start();
    std::map<int, Ref<BootyStruct>> dropped;
    bool someoneFled = false;
    // Runs after every frame because a piece may lie on the ground only briefly. The map keeps one
    // entry for each id, however many frames see the piece, and `|=` keeps an escape that was seen
    // once.
    m_afterEachFrame = [&] {
        for (const Ref<BootyStruct>& piece : Hub().m_bootyController->m_enabledBootys) {
            if (piece && !piece->m_roadBlock && piece->m_stateData.m_canShowFever && piece->IsInPlace())
                dropped[piece->m_bootyIndexId] = piece;
        }
        for (const Ref<PeopleObj>& robber : Hub().m_fireController->m_normalPeopleObjs)
            someoneFled |= robber->m_peopleStateData.m_escape;
    };
    // Robbing near an officer provokes the catch. Once a piece has been dropped it may be chosen
    // wherever it lies, so that a second robber can fetch it.
    const auto underHisNose = [&](const Sighting& seen) {
        return seen.nearOfficer || dropped.contains(seen.piece->m_bootyIndexId);
    };
    const auto oneIsDelivered = [&] { return std::ranges::any_of(dropped | std::views::keys, IsCollected); };

    EXPECT_TRUE(RobUntil(underHisNose, oneIsDelivered)) << dropped.size() << " were dropped";
    EXPECT_TRUE(someoneFled);
}

TEST_F(WholeGame, ARobbedPedestrianFlees) {
    Open(kPedestrianLevel, 10);
    Start();
    const PedestrianController& street = *Hub().m_pedestrianController;
    ASSERT_FALSE(street.m_pedestrianObjs.empty());
    const Ref<PedestrianObj> victim = street.m_pedestrianObjs[0];
    const Ref<BootyStruct> box = victim->m_carryBox;
    // Copied now, because the box may be gone by the time its delivery is checked.
    const int boxId = box->m_bootyIndexId;
    // The box leaves its place at the moment of the robbery, so the victim's position is taken
    // right after this.
    ASSERT_TRUE(RobUntil([&](const Sighting& seen) { return seen.piece == box; }, [&] { return !box->IsInPlace(); }));

    const Vec3 robbedAt = Where(*victim);
    Vec3 lastSeen = robbedAt;
    // `victim` turns false when the pedestrian is removed, and `lastSeen` then keeps the position
    // of the last frame before.
    m_afterEachFrame = [&] { lastSeen = victim ? Where(*victim) : lastSeen; };
    EXPECT_TRUE(RobUntil(Nothing, [&] { return !victim && IsCollected(boxId); }));
    EXPECT_GT(GroundDistance(lastSeen, robbedAt), 5);
    // The escape point is the one nearest to the place of the robbery, not to where the pedestrian
    // ended up.
    EXPECT_LT(GroundDistance(lastSeen, street.NearestEscapePoint(robbedAt)->Position()), 1.5);
}

TEST_F(WholeGame, FeverSweepsItsLineAndEnds) {
    Open(kStraightLevel, 20);
    Player().m_fever.OpenFeverFun();
    std::vector<Vec3> aims; // From the car.
    std::vector<Ref<PeopleObj>> known;
    double feverSeconds = 0;
    m_afterEachFrame = [&] {
        // The hook is set before `Start`, so it must put up with frames in which the level is not
        // ready.
        if (!GameController::Instance() || !Hub().m_init)
            return;
        // The bool counts as 0 or 1, so only frames with fever add their time.
        feverSeconds += Hub().m_feverController->m_stateData.m_isFever * Time::Delta();
        // A robber missing from the previous frame's list is a new shot. Its aim is taken at once
        // relative to the car, because the car drives on.
        for (const Ref<PeopleObj>& robber : Hub().m_fireController->m_feverPeopleObjs) {
            if (!std::ranges::count(known, robber))
                aims.push_back(robber->m_peopleStateData.m_flyEndPosition - Where(Hub().Car()));
        }
        known = Hub().m_fireController->m_feverPeopleObjs;
    };
    Start();
    ASSERT_TRUE(Hub().m_feverController->m_feverObj);
    m_bot.PlayLevel();

    const double duration = Player().m_debugData.m_feverDuration;
    EXPECT_NEAR(feverSeconds, duration, 0.1);
    // Asserted, since `aims.front()` below needs at least one shot. The margin of 2 allows for
    // shots at the start and the end of the fever.
    ASSERT_NEAR(aims.size(), duration / Tuning(ETuning::FeverShotInterval), 2);
    // 52 units from the car at 192 degrees, and 20 at 241.
    const Vec3 far(-50.86f, 0, -10.81f);
    const Vec3 near(-9.70f, 0, -17.49f);
    // The distances to both ends add up to the length of the line, about 41.7, only for a point on
    // it. An aim 1 unit beside the middle would add about 0.05.
    for (const Vec3& aim : aims)
        EXPECT_NEAR(GroundDistance(aim, far) + GroundDistance(aim, near), GroundDistance(far, near), 0.1);
    EXPECT_LT(GroundDistance(aims.front(), far), 0.2);
    EXPECT_TRUE(std::ranges::any_of(aims, [&](Vec3 aim) { return GroundDistance(aim, near) < 2; }));
}

TEST_F(WholeGame, ACrashIntoARoadBlockCostsItsShare) {
    constexpr double kSavings = 1000;
    Open(kRoadBlockLevel, 10);
    Player().m_bag.AddItem(EItemId::Gold, kSavings);
    Start();
    const Ref<RoadBlockRoot> block = Hub().m_roadBlockController->m_roadBlock;
    ASSERT_TRUE(block);
    const std::vector<Ref<BootyStruct>> pieces = block->m_bootyStructs;
    double earned = 0;
    std::optional<double> kept;
    // Takes both amounts in the first frame in which the block is destroyed. `kept` then has a
    // value, which stops later frames from overwriting them.
    m_afterEachFrame = [&] {
        if (kept || !block->m_beDestroy)
            return;
        earned = Hub().m_levelData->m_gold.m_accumulativeGold;
        kept = Player().m_bag.GetItemCount(EItemId::Gold);
    };
    // Leaves alone everything within 12 units of the block, so that it still stands when the car
    // arrives.
    const auto offTheRoad = [&](const Sighting& seen) { return GroundDistance(seen.position, Where(*block)) > 12; };
    ASSERT_TRUE(RobUntil(offTheRoad, [&] { return block->m_beDestroy; }));

    ASSERT_GT(earned, 50);
    // Only the gold of this run is shared out. If 100 were earned and the share were 0.3, the bag
    // would hold 1000 + 100 * 0.7 = 1070.
    EXPECT_NEAR(*kept, kSavings + earned * (1 - Tuning(ETuning::CrashGoldShare)), 1);
    const Vec3 crashedAt = Where(Hub().Car());
    m_hand.Wait(1);
    EXPECT_GT(GroundDistance(Where(Hub().Car()), crashedAt), 1);
    // A Ref is false once its object is destroyed, so the pieces must have gone with the block.
    EXPECT_THAT(pieces, testing::Each(testing::IsFalse()));
}

TEST_F(WholeGame, RoadBlocksPayForACrewThatCanLiftWhatIsLeft) {
    Open(kPoliceLevel, 5);
    Start();
    // Enters every loose piece that the crew can lift as collected, so only pieces too heavy for
    // it are left.
    for (const Ref<BootyStruct>& piece : Hub().m_bootyController->m_bootys) {
        if (!piece->m_roadBlock && piece->Weight() <= Hub().m_fireController->m_totalForce)
            Hub().m_levelData->m_collectionBootys.push_back(piece->m_bootyIndexId);
    }
    // The threshold is out of reach for as long as the heavy pieces are.
    static LEVEL_DATA row = *Hub().m_levelData->m_DATA;
    row.UNLOCK_NEXT_LEVEL_PERCENT = 1;
    Hub().m_levelData->m_DATA = &row;
    Replay();

    // Plays and spends until a run brings a new piece, but no more than 12 times, so a crew that
    // never grows strong enough ends in a failure and not in an endless loop.
    do
        m_bot.PlayLevel(ESpending::GoldTrack);
    while (m_bot.Runs().back().newPieces == 0 && m_bot.Runs().size() < 12);

    EXPECT_EQ(m_bot.Runs().front().newPieces, 0);
    EXPECT_GT(m_bot.Runs().back().newPieces, 0);
    EXPECT_GT(m_bot.Runs().back().crew, 5);
}

} // namespace
} // namespace playtest
