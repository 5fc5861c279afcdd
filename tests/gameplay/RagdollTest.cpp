/*
 * Throws a robber template onto a bare floor by physics alone and checks where he lands and how he
 * lies afterwards. The fixture hangs a listener on each of his bodies, and all of them raise one
 * static flag, which ends the flight loop. Aim is judged by the median of the shots at one range,
 * rest by each single shot.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

struct TouchDown : Component, IContactListener {
    void OnCollisionEnter(const Collision&) override { touched = true; }

    static inline bool touched = false;
};

class Ragdoll : public support::EngineTest {
protected:
    /// Launches a robber as the car does, and runs until a part of him touches the floor.
    static Ref<GameObject> Land(Vec3 start, Vec3 target) {
        constexpr float kFlight = 1.5f;
        const auto robber = Instantiate(Resources::Load<GameObject>("templates/people/Robber"), start,
                                        FromEuler({0, Random::Range(0.f, 360.f), 0}));
        float mass = 0;
        for (const Ref<Rigidbody>& body : robber->GetComponentsInChildren<Rigidbody>()) {
            mass += body->Mass();
            body->Owner().AddComponent<TouchDown>();
        }
        // Solving target = start + v * t + g * t * t / 2 for v gives the bracket. It is multiplied
        // by the mass summed over all his bodies, so the loop above has to run first.
        robber->GetComponent<Rigidbody>()->SetVelocity(
            ((target - start) / kFlight - Physics::Gravity() * kFlight / 2.f) * mass);

        // A flag left up by the shot before would end this flight at once.
        TouchDown::touched = false;
        for (int frame = 0; frame < 150 && !TouchDown::touched; ++frame)
            RunFrames();
        EXPECT_TRUE(TouchDown::touched);
        return robber;
    }
};

TEST_F(Ragdoll, LandsWhereItWasAimedAndComesToRestNearbyInOnePiece) {
    LoadObjects("[{name: Floor, layer: Floor, PlaneCollider: {}}]");
    for (const float range : {4.f, 10.f, 25.f}) {
        SCOPED_TRACE(range);
        const Vec3 target{range, 0, 0};
        std::vector<float> misses;
        for (int shot = 0; shot < 21; ++shot) {
            const Ref<GameObject> robber = Land({0, 3, 0}, target);
            const auto miss = [&] { return glm::distance(robber->GetTransform().Position() * Vec3(1, 0, 1), target); };
            // Read at the first touch, before he can slide.
            misses.push_back(miss());

            RunSeconds(1);
            EXPECT_LT(miss(), 4);
            const Ref<Transform> head = robber->GetTransform().Find("Rig/Pose/Torso/Head");
            EXPECT_NEAR(glm::length(head->LocalPosition()), 0.55, 0.05);
            EXPECT_GT(head->TransformPoint({0, 0.42, 0}).y, 0.4);
            DestroyNow(robber);
        }
        // With 21 shots index 10 is the median, so ten of them may miss by more.
        std::ranges::sort(misses);
        EXPECT_LE(misses[misses.size() / 2], 0.75);
    }
}

} // namespace
