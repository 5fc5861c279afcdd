/*
 * Opens small developer scenes and judges them by their effects: pieces in the air, lines in the
 * log, a van on its way. Each scene is loaded alone and given two frames before a key, a click or
 * a direct call sets it going. Any error logged during a test fails it at TearDown.
 */
#include "data/Lookups.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "gameplay/developer/RoadPointRun.h"
#include "support/CanvasTest.h"

namespace game {
namespace {

using testing::AllOf, testing::HasSubstr, testing::IsEmpty, testing::Not;

class DeveloperScenes : public support::CanvasTest {
protected:
    static void Open(const std::string& scene) {
        Scenes::Load(scene, ELoadSceneMode::Single);
        RunFrames(2);
    }
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0) << Logged(); }
};

TEST_F(DeveloperScenes, EachPressOfATossesEveryLootModel) {
    Open("ThrowBootyTest");
    const Transform& thrower = Object("Thrower").GetTransform();
    InputFeed::Key(EKeyCode::A);
    RunFrames(5);
    ASSERT_GT(thrower.ChildCount(), 0);
    const Transform& first = thrower.Child(0);
    EXPECT_GT(first.Position().y, 0.1);

    InputFeed::Key(EKeyCode::A);
    // Tossing is spread over time. By now both rounds are out, one piece for each table row in
    // each, and the first piece has fallen below -10.
    RunSeconds(1.55);
    EXPECT_EQ(thrower.ChildCount(), 2 * DICT_STOLEN_GOODS::Para().Count());
    EXPECT_EQ(thrower.GetComponentsInChildren<Rigidbody>().size(), thrower.ChildCount());
    // Without colliders the pieces fall through everything and cannot push one another.
    EXPECT_THAT(thrower.GetComponentsInChildren<Collider>(), IsEmpty());
    EXPECT_LT(first.Position().y, -10);

    RunSeconds(5);
    EXPECT_EQ(thrower.ChildCount(), 0);
}

TEST_F(DeveloperScenes, TheSweepLogsWhatLiesAbove) {
    Open("StolenTest");
    Click("testButton");
    EXPECT_THAT(Logged(), AllOf(HasSubstr("Coin\n"), HasSubstr("Star\n"), Not(HasSubstr("Gem"))));
}

TEST_F(DeveloperScenes, ARunPassesEveryPointAndNeedsTwo) {
    Open("TransformMoveTest");
    RoadPointRun& van = The<RoadPointRun>("Van");
    // The points must be passed in this order, each within 1.6 seconds of the one before.
    for (const char* point : {"B", "C", "D"}) {
        const Vec3 goal = Object(point).GetTransform().Position();
        EXPECT_TRUE(RunUntil([&] { return glm::distance(van.GetTransform().Position(), goal) < 0.4f; }, 1.6)) << point;
    }
    RunSeconds(0.1);
    EXPECT_FALSE(van.IsRunning());

    const Vec3 end = van.GetTransform().Position();
    // Neither an empty list nor a single point makes a run, and the van must not jump to A.
    van.BeginRun({});
    van.BeginRun({Object("A").GetTransform()});
    RunFrames();
    EXPECT_FALSE(van.IsRunning());
    EXPECT_EQ(van.GetTransform().Position(), end);
}

} // namespace
} // namespace game
