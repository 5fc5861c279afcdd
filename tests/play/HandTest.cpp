#include "playtest/bot/Hand.h"

#include "support/EngineTest.h"

namespace playtest {
namespace {

class HandTest : public support::EngineTest {
protected:
    /// Counts the touches that the hand begins.
    class CountingDevice : public Device {
    public:
        void RunFrame() override { RunFrames(1); }
        void Press(Vec2) override { m_touches += !std::exchange(m_isDown, true); }
        void Release() override { m_isDown = false; }

        int Touches() const { return m_touches; }

    private:
        bool m_isDown = false;
        int m_touches = 0;
    };
};

// Quicker or more exact than a person, the bot would pass levels that people cannot.
TEST_F(HandTest, MissesByAboutAUnitAndTapsAFewTimesASecond) {
    CountingDevice device;
    Hand hand(device, 7);

    constexpr int kSlips = 4000;
    const Vec3 target{12, 0, -30};
    double miss = 0;
    for (int i = 0; i < kSlips; ++i) {
        const Vec3 landing = hand.Slip(target);
        EXPECT_EQ(landing.y, 0);
        miss += glm::distance(landing, target);
    }
    EXPECT_NEAR(miss / kSlips, 1, 0.1);

    while (hand.Clock() < 20)
        hand.Tap({100, 100});
    EXPECT_THAT(device.Touches() / hand.Clock(), testing::AllOf(testing::Ge(2.5), testing::Le(4.5)));
}

} // namespace
} // namespace playtest
