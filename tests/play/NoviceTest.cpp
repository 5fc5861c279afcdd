#include "WholeGameTest.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/loot/BootyStruct.h"
#include "playtest/VisibleUi.h"
#include "playtest/bot/Sight.h"
#include "playtest/bot/Spending.h"
#include "ui/level/UIGameFinish.h"
#include "ui/level/UpgradeTrack.h"

#include <set>

namespace playtest {
namespace {

using namespace game;

/// Keeps every touch: when it began and ended, where, and which pieces lay in place on the screen as it began.
class Novice : public WholeGame {
protected:
    struct Touch {
        double start = 0;
        double end = -1;
        Vec2 point;
        std::map<int, Vec2> inPlace;                 ///< The middle of each piece's model on the screen, by its id.
        std::vector<Vec2> seen;                      ///< What the novice had to choose from.
        std::vector<std::pair<Vec2, float>> weighed; ///< The middle and the weight of each piece there to be taken.
    };

    /// The middle of the model of each piece that is neither collected nor lifted, on the screen.
    static std::map<int, Vec2> MiddlesInPlace() {
        std::map<int, Vec2> middles;
        for (const Ref<BootyStruct>& piece : Hub().m_bootyController->m_bootys) {
            if (!piece || !piece->IsInPlace())
                continue;
            Bounds model;
            for (const Ref<MeshRenderer>& renderer : piece->m_bootyObj->GetComponentsInChildren<MeshRenderer>())
                model.Add(renderer->WorldBounds());
            if (!model.IsEmpty())
                middles[piece->m_bootyIndexId] = Vec2(Camera::Main()->WorldToScreenPoint(model.Center()));
        }
        return middles;
    }

    /// The pieces in place that can be taken, whose middles are on the screen and clear of the HUD, with their weights:
    /// what a player could press, found without the novice's own sight.
    static std::vector<std::pair<Vec2, float>> WeighedInView() {
        const std::map<int, Vec2> middles = MiddlesInPlace();
        std::vector<std::pair<Vec2, float>> weighed;
        for (const Ref<BootyStruct>& piece : Hub().m_bootyController->m_bootys) {
            const auto middle = piece ? middles.find(piece->m_bootyIndexId) : middles.end();
            if (middle != middles.end() && piece->m_isUnlock &&
                Rect(Vec2(0), Screen::Size()).Contains(middle->second) && !IsUnderHud(middle->second))
                weighed.emplace_back(middle->second, piece->Weight());
        }
        return weighed;
    }

    std::vector<Touch> m_touches;

private:
    void Press(Vec2 point) override {
        if (m_touches.empty() || m_touches.back().end >= 0)
            m_touches.push_back({.start = m_hand.Clock(),
                                 .point = point,
                                 .inPlace = MiddlesInPlace(),
                                 .seen = OutlinedLootInView(),
                                 .weighed = WeighedInView()});
        InputFeed::Press(point);
    }

    void Release() override {
        if (!m_touches.empty() && m_touches.back().end < 0)
            m_touches.back().end = m_hand.Clock();
        InputFeed::Release();
    }
};

TEST_F(Novice, PressesASecondNearAPieceInPlaceEveryTwoSecondsAndPicksAtRandom) {
    constexpr int kMoves = 12;
    constexpr double kFrame = 1.0 / 30;
    Open(1020100, 5);
    Start();
    m_touches.clear(); // That of the start button.
    for (int move = 0; move < kMoves; ++move)
        MakeNoviceMove(m_hand);

    ASSERT_EQ(m_touches.size(), kMoves);
    std::set<int> picked;
    std::set<ptrdiff_t> places;
    int notLowest = 0;
    for (size_t one = 0; one < m_touches.size(); ++one) {
        const Touch& touch = m_touches[one];
        SCOPED_TRACE(one);
        EXPECT_NEAR(touch.end - touch.start, 1, kFrame);
        if (one > 0) {
            EXPECT_NEAR(touch.start - m_touches[one - 1].start, 2, kFrame);
        }
        ASSERT_FALSE(touch.inPlace.empty());
        const auto nearest = std::ranges::min_element(
            touch.inPlace, {}, [&](const auto& piece) { return glm::distance(piece.second, touch.point); });
        EXPECT_LE(glm::distance(nearest->second, touch.point), 10.5f);
        picked.insert(nearest->first);

        ASSERT_FALSE(touch.seen.empty());
        const auto distance = [&](Vec2 middle) { return glm::distance(middle, touch.point); };
        places.insert(std::ranges::min_element(touch.seen, {}, distance) - touch.seen.begin());
        notLowest += std::ranges::min_element(touch.seen, {}, distance) !=
                     std::ranges::min_element(touch.seen, {}, [](Vec2 middle) { return middle.y; });
    }
    // Neither the first of the list each time nor the piece nearest the car.
    EXPECT_GE(places.size(), 3);
    EXPECT_GT(notLowest, 0);
    // Neither the same piece nor always the next one along.
    EXPECT_GE(picked.size(), kMoves / 2);
    const auto lifted = std::ranges::count_if(
        Hub().m_bootyController->m_bootys, [](const Ref<BootyStruct>& piece) { return !piece || !piece->IsInPlace(); });
    EXPECT_GT(lifted, 0);
}

// What a piece weighs plays no part in the novice's choice: it presses pieces with several lighter ones in view, and
// pieces with several heavier ones, so that it keeps neither to the lightest few nor to the heaviest.
TEST_F(Novice, PicksWhateverItWeighs) {
    constexpr int kMoves = 16;
    Open(1020100, 5);
    Start();
    m_touches.clear();
    for (int move = 0; move < kMoves; ++move)
        MakeNoviceMove(m_hand);

    ASSERT_EQ(m_touches.size(), kMoves);
    int pastTheLightest = 0, shortOfTheHeaviest = 0;
    for (const Touch& touch : m_touches) {
        ASSERT_FALSE(touch.weighed.empty());
        const auto& [middle, weight] = *std::ranges::min_element(
            touch.weighed, {}, [&](const auto& piece) { return glm::distance(piece.first, touch.point); });
        const auto lighter =
            std::ranges::count_if(touch.weighed, [&](const auto& piece) { return piece.second < weight; });
        const auto heavier =
            std::ranges::count_if(touch.weighed, [&](const auto& piece) { return piece.second > weight; });
        pastTheLightest += lighter >= 3;
        shortOfTheHeaviest += heavier >= 3;
    }
    EXPECT_GE(pastTheLightest, kMoves / 4);
    EXPECT_GE(shortOfTheHeaviest, kMoves / 4);
}

// The car drives on with nobody sent out, so that pieces pass under the crew's panel and the meter.
TEST_F(Novice, SeesNoPieceUnderTheHudOrOffTheScreen) {
    Open(1020100, 5);
    Start();
    int hidden = 0, seenThough = 0;
    m_afterEachFrame = [&] {
        for (const auto& [id, middle] : MiddlesInPlace())
            hidden += IsUnderHud(middle);
        for (const Vec2& middle : OutlinedLootInView())
            seenThough += !Rect(Vec2(0), Screen::Size()).Contains(middle) || IsUnderHud(middle);
    };
    m_hand.Wait(20);
    EXPECT_GT(hidden, 0);
    EXPECT_EQ(seenThough, 0);
}

TEST_F(Novice, BuysOneCardThatItCanAffordAndNotAlwaysTheCheapest) {
    constexpr int kVisits = 12;
    constexpr std::array kTracks{EUpgradeLevelType::RobberCount, EUpgradeLevelType::TransportSpeed,
                                 EUpgradeLevelType::GoldMutil};
    const auto levels = [&] {
        std::vector<int> each;
        for (const EUpgradeLevelType track : kTracks)
            each.push_back(UpgradeTrack::Of(track)->level);
        return each;
    };
    Open(1020100, 5);
    Player().m_bag.ReduceItem(EItemId::Gold, Player().m_bag.GetItemCount(EItemId::Gold));
    Hub().m_uiGameStart->RefreshGoldBtn();
    const std::vector<int> broke = levels();
    EXPECT_EQ(BuyUpgrades(m_hand, ESpending::Novice, false), 0);
    EXPECT_EQ(levels(), broke);

    Player().m_bag.AddItem(EItemId::Gold, 1e6);
    Hub().m_uiGameStart->RefreshGoldBtn();
    int dearer = 0;
    for (int visit = 0; visit < kVisits; ++visit) {
        const std::vector<int> before = levels();
        std::vector<double> costs;
        for (const EUpgradeLevelType track : kTracks)
            costs.push_back(UpgradeTrack::Of(track)->cost);
        ASSERT_EQ(BuyUpgrades(m_hand, ESpending::Novice, false), 1);
        const std::vector<int> after = levels();
        const auto [from, to] = std::ranges::mismatch(before, after);
        ASSERT_NE(from, before.end());
        EXPECT_EQ(*to, *from + 1);
        const size_t bought = from - before.begin();
        EXPECT_TRUE(std::equal(from + 1, before.end(), to + 1));
        dearer += costs[bought] > std::ranges::min(costs);
    }
    EXPECT_GT(dearer, 0);
}

} // namespace
} // namespace playtest
