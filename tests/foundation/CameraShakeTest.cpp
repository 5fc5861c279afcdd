/*
 * Runs camera shakes frame by frame and checks the position, rotation and speeds that they leave
 * on their object. Make loads each shake from a piece of scene text, then the tests start it and
 * step the engine until it has to wait, swing or rest. The last test measures in frames how the
 * manager repeats a group.
 */
#include "foundation/shake/CameraShakeManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class CameraShake : public support::EngineTest {
protected:
    // The fields bring their own braces, so a caller can close them early and add children after
    // them. The one frame lets the shake do its first-frame work, such as copying speeds from
    // another.
    static Ref<WHCameraShake> Make(const std::string& fields) {
        const auto shake = LoadObjects("[{name: Eye, WHCameraShake: " + fields + "}]")->GetComponent<WHCameraShake>();
        RunFrames();
        return shake;
    }
};

TEST_F(CameraShake, WaitsThenSwingsWithShrinkingAmplitudeAndRestsAtZero) {
    const auto shake = Make("{delay: 0.5}");
    shake->doShake();
    RunFrames(29);
    EXPECT_EQ(shake->GetTransform().LocalPosition(), Vec3(0));

    // Holds the furthest point of each swing: a change of sign adds an entry, and a further point
    // on the same side replaces the last. Offsets of 0, 2, 2.7, 1, -1.5 and -2 leave 2.7 and -2.
    std::vector<float> swings{0};
    for (int frame = 0; frame < 600 && !shake->isDone(); ++frame) {
        RunFrames();
        const float y = shake->GetTransform().LocalPosition().y;
        if (y * swings.back() < 0)
            swings.push_back(y);
        else if (std::abs(y) > std::abs(swings.back()))
            swings.back() = y;
    }
    ASSERT_GT(swings.size(), 4u);
    EXPECT_NEAR(swings[0], 2.7, 0.2);
    EXPECT_TRUE(std::ranges::is_sorted(swings, std::greater{}, [](float y) { return std::abs(y); }));
    EXPECT_TRUE(shake->isDone());
    EXPECT_EQ(shake->GetTransform().LocalPosition(), Vec3(0));
}

TEST_F(CameraShake, TheRotationRestsOnItsSpeedAlone) {
    const auto shake = Make("{}");
    shake->doShake(Vec3(0), 0, {0, 0, 120}, 0);
    RunSeconds(1);
    EXPECT_NEAR(shake->GetTransform().LocalEulerAngles().z, 18, 0.1);
    RunSeconds(1);
    EXPECT_TRUE(shake->isDone());
    EXPECT_EQ(shake->GetTransform().LocalRotation(), Quat());
}

TEST_F(CameraShake, RandomShakesScaleTheSpeedCopiedOnTheFirstFrame) {
    const auto shake =
        Make("{posSpeed: [1, 0, 0], copyFromOther: Other}, children: [{name: Other, WHCameraShake: {}}]");
    std::set<bool> directions;
    for (int i = 0; i < 30; ++i) {
        shake->doRandomShake(0.5f, 1.5f);
        // A factor from 0.5 to 1.5 on a speed of 100 gives 50 to 150. Each call has to scale the
        // copied speed and not the last result, or thirty calls would drift out of that range.
        EXPECT_NEAR(std::abs(shake->posSpeed.y), 100, 50);
        directions.insert(shake->posSpeed.y > 0);
    }
    EXPECT_EQ(directions.size(), 2u);

    shake->doRandomShake(7, 70, 3, 30);
    EXPECT_NEAR(glm::length(shake->posSpeed), 7, 1e-4);
    EXPECT_NEAR(glm::length(shake->rotSpeed), 3, 1e-4);
}

TEST_F(CameraShake, TheManagerRepeatsOnceTheSlowestHasRested) {
    const auto manager = GameObject::Create("Shakes")->AddComponent<CameraShakeManager>();
    manager->AddCameraShake(Make("{posDamping: 0.5}"));
    manager->AddCameraShake(Make("{}"));
    const auto framesOf = [&](int count) {
        int frames = 0;
        for (manager->doShake(count); !manager->isAllDone() && frames < 5000; ++frames)
            RunFrames();
        return frames;
    };
    const int once = framesOf(0);
    // Without this, a manager that is done at once would pass the next check with 0 equal to 3
    // times 0.
    EXPECT_GT(once, 100);
    EXPECT_EQ(framesOf(3), 3 * once);
}

} // namespace
} // namespace game
