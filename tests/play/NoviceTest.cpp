#include "WholeGameTest.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/loot/BootyStruct.h"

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
        std::map<int, Vec2> inPlace; ///< The middle of each piece's model on the screen, by its id.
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

    std::vector<Touch> m_touches;

private:
    void Press(Vec2 point) override {
        if (m_touches.empty() || m_touches.back().end >= 0)
            m_touches.push_back({.start = m_hand.Clock(), .point = point, .inPlace = MiddlesInPlace()});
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
    }
    // Neither the same piece nor always the next one along.
    EXPECT_GE(picked.size(), kMoves / 2);
    const auto lifted = std::ranges::count_if(
        Hub().m_bootyController->m_bootys, [](const Ref<BootyStruct>& piece) { return !piece || !piece->IsInPlace(); });
    EXPECT_GT(lifted, 0);
}

} // namespace
} // namespace playtest
