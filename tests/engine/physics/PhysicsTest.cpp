/*
 * Runs small scenes, built from YAML strings, through the physics engine and checks where bodies
 * come to rest, which contacts they report and what spatial queries find. The fixture lays a floor
 * and can fire a ring of ragdolls, while a listening component put on objects writes down the
 * names they meet. Tests place or launch bodies, run frames so that the simulation steps, then
 * read positions, names and the log. Queries are also asked straight after a change, with no frame
 * between.
 */
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"
#include "support/Ragdoll.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Both kinds of meeting go into one list in order of arrival, repeats included, so a test can tell
// one report from a report every frame.
struct Witness final : Component, IContactListener, ITriggerListener {
    std::vector<std::string> met;

    void OnCollisionEnter(const Collision& collision) override { met.push_back(collision.Other().Name()); }
    void OnTriggerEnter(Collider& other) override { met.push_back("trigger " + other.Name()); }
};

std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    for (const Ref<Collider>& collider : colliders)
        names.push_back(collider->Name());
    return names;
}

class PhysicsTest : public support::EngineTest {
protected:
    static constexpr Vec3 kLauncher{0, 3, 0};

    PhysicsTest() { LoadObjects("- {name: Floor, layer: Floor, PlaneCollider: {}}"); }

    /// Ragdolls fired at once to points all round, at that range.
    std::vector<std::pair<Ref<GameObject>, Vec3>> Volley(float range) {
        std::vector<std::pair<Ref<GameObject>, Vec3>> shots;
        // Steps of 17 degrees bring the last shot to 20 * 17 = 340, so no two of the 21 share a
        // direction.
        for (int i = 0; i < 21; ++i) {
            const Vec3 aim = AngleAxis(17.f * float(i), kUp) * kForward * range;
            shots.emplace_back(support::Launch(*m_figure, kLauncher, aim, 53.f * float(i)), aim);
        }
        return shots;
    }

    Ref<GameObject> m_figure = LoadObjects(support::RagdollYaml());
};

TEST_F(PhysicsTest, RagdollsLandWhereTheyWereAimedAndStayThereInOnePiece) {
    for (const auto& [range, allowedMiss] : {std::pair{10.f, 0.4f}, {25.f, 0.75f}, {50.f, 2.f}}) {
        SCOPED_TRACE(range);
        const auto shots = Volley(range);
        std::vector<float> misses;
        std::set<Ref<GameObject>> landed;
        for (const auto& [robber, aim] : shots) {
            for (const Ref<Collider>& part : robber->GetComponentsInChildren<Collider>())
                part->Owner().AddComponent<Witness>();
        }
        for (int frame = 0; frame < 150; ++frame) {
            RunFrames();
            for (const auto& [robber, aim] : shots) {
                const auto hasLanded = [](const Ref<Witness>& part) { return !part->met.empty(); };
                // Contact has to be tested first, because insert would mark a robber still in the
                // air as landed. It returns true just once per robber, so each gives one miss,
                // measured in the frame of its first contact. The factor (1, 0, 1) drops the
                // height, as the aim lies at height 0.
                if (std::ranges::any_of(robber->GetComponentsInChildren<Witness>(), hasLanded) &&
                    landed.insert(robber).second)
                    misses.push_back(glm::distance(robber->GetTransform().Position() * Vec3(1, 0, 1), aim));
            }
        }
        ASSERT_EQ(misses.size(), shots.size());
        std::ranges::sort(misses);
        // The middle of 21 sorted misses is index 10, so a few wild shots do not fail the test.
        EXPECT_LT(misses[misses.size() / 2], allowedMiss);

        for (const auto& [robber, aim] : shots) {
            EXPECT_LT(glm::distance(robber->GetTransform().Position(), aim), 1 + range / 12);
            EXPECT_GT(robber->GetTransform().Position().y, 0);
            for (const support::RagdollPart& limb : std::span(support::kRagdollParts).subspan(1))
                EXPECT_LT(glm::distance(robber->GetTransform().Find(limb.name)->LocalPosition(), limb.joint), 0.05f);
            DestroyNow(robber);
        }
    }
}

TEST_F(PhysicsTest, ARagdollCanBeTakenApartInAnyOrderWhileItFlies) {
    const auto shots = Volley(10);
    RunFrames(10);
    for (int i = 0; const auto& [robber, aim] : shots) {
        robber->GetComponent<Rigidbody>()->SetIsKinematic(true);
        for (const Ref<Transform>& limb : robber->GetTransform().Children()) {
            const Ref<Object> parts[] = {limb->GetComponent<Joint>(), limb->GetComponent<Collider>(),
                                         limb->GetComponent<Rigidbody>(), limb->Owner(), robber};
            // For i from 0 to 19 the indices give all 20 pairs of five first and four later
            // victims: at i = 7 the rigidbody goes first and the collider 0.1 s later. At i = 6
            // both name the collider, and at i = 4 the whole robber goes while a request for one
            // of its parts is waiting.
            Destroy(parts[i % 5]);
            Destroy(parts[(i / 5) % 4], 0.1f);
        }
        ++i;
    }
    // Shot 0 loses nothing but joints, so its robber still exists to be read. It is kinematic by
    // now and must stay put.
    const Vec3 frozen = shots[0].first->GetTransform().Position();
    RunSeconds(0.5);
    EXPECT_EQ(shots[0].first->GetTransform().Position(), frozen);
    EXPECT_EQ(Log::ErrorCount(), 0) << Logged();
}

TEST_F(PhysicsTest, BodiesMovedByHandReportEachMeetingOnce) {
    const auto robber = LoadObjects(R"(
        - {name: Robber, layer: Robbor, Rigidbody: {isKinematic: true}, CapsuleCollider: {}}
        - {name: Mate, layer: Robbor, position: [2, 0, 0], Rigidbody: {isKinematic: true}, CapsuleCollider: {}}
        - {name: Officer, layer: Police, position: [4, 0, 0], Rigidbody: {isKinematic: true}, CapsuleCollider: {}})");
    const auto witness = robber->AddComponent<Witness>();
    const auto stepTo = [&](float x) {
        robber->GetTransform().SetPosition({x, 0, 0});
        RunFrames(3);
    };
    // At 1.5 the robber overlaps its mate, whose layer it shares, and nothing may be reported. At
    // 2.9 it is still 1.1 from the officer.
    for (float x : {1.5f, 2.9f})
        stepTo(x);
    EXPECT_THAT(witness->met, IsEmpty());
    // 3.2 begins a meeting and 3.5 continues it silently; going back to 0 ends it, so the second
    // 3.5 is a new one.
    for (float x : {3.2f, 3.5f, 0.f, 3.5f})
        stepTo(x);
    EXPECT_THAT(witness->met, ElementsAre("Officer", "Officer"));
}

TEST_F(PhysicsTest, ATriggerNoticesSleepingLootWithoutDisturbingIt) {
    const auto bar = LoadObjects(R"(
        - {name: Bar, position: [0, 1, 0], BoxCollider: {size: [1, 1, 3], isTrigger: true}}
        - {name: Crate, layer: Booty, position: [3, 0.5, 0], Rigidbody: {startAsleep: true}, BoxCollider: {}}
        - {name: Beside, layer: Booty, position: [3, 0.5, 2.2], Rigidbody: {startAsleep: true}, BoxCollider: {}})");
    const auto witness = bar->AddComponent<Witness>();
    for (int frame = 0; frame < 60; ++frame) {
        // The bar travels from 0 to 5.9, through the crate at 3. It ends at z = 1.5, and the box
        // beside starts at 2.2 - 0.5 = 1.7.
        bar->GetTransform().SetPosition({0.1f * float(frame), 1, 0});
        RunFrames();
    }
    EXPECT_THAT(witness->met, ElementsAre("trigger Crate"));
    EXPECT_TRUE(GameObject::Find("Crate")->GetComponent<Rigidbody>()->IsSleeping());
}

TEST_F(PhysicsTest, ABodyFallsOnlyWhileItIsNotKinematic) {
    const auto crate = LoadObjects("- {name: Crate, layer: Booty, position: [0, 4, 0], scale: 2, Rigidbody: "
                                   "{isKinematic: true}, BoxCollider: {center: [0, 0.5, 0]}}");
    RunSeconds(0.5);
    EXPECT_EQ(crate->GetTransform().Position().y, 4);
    crate->GetComponent<Rigidbody>()->SetIsKinematic(false);
    RunSeconds(5);
    EXPECT_NEAR(crate->GetTransform().Position().y, 0, 0.05f);
    EXPECT_TRUE(crate->GetComponent<Rigidbody>()->IsSleeping());
}

TEST_F(PhysicsTest, QueriesSeeLayersAndPlacesAsTheyAreNow) {
    const auto high = LoadObjects(R"(
        - {name: High, position: [0, 30, 0], BoxCollider: {}}
        - {name: Near, layer: Booty, position: [1.8, 0.5, 0], BoxCollider: {}}
        - {name: Corner, layer: Booty, position: [1.7, 0.5, 1.7], BoxCollider: {}})");
    const LayerMask booty = LayerMask::Of("Booty");
    // The near box begins at 1.8 - 0.5 = 1.3, within the radius. The corner box comes no closer
    // than (1.2, 1.2), about 1.7 away, though a check of bounding boxes alone would let it in.
    EXPECT_THAT(Names(Physics::SweepSphereUp({}, 1.5f, booty)), ElementsAre("Near"));

    high->SetLayer(Layers::NameToLayer("Booty"));
    GameObject::Find("Near")->GetComponent<Collider>()->SetEnabled(false);
    GameObject::Find("Corner")->GetTransform().SetPosition({0, 0.5f, 1});
    EXPECT_THAT(Names(Physics::SweepSphereUp({}, 1.5f, booty)), ElementsAre("High", "Corner"));
    EXPECT_THAT(Names(Physics::OverlapSphere({}, 1.5f)), ElementsAre("Floor", "Corner"));

    const Ray down{{0, 40, 0}, -kUp};
    EXPECT_NEAR(Physics::Raycast(down, 1000).value().distance, 9.5f, 0.01f);
    EXPECT_FALSE(Physics::Raycast(down, 9));
    // The direction is not of unit length: one whole step along it ends at (40 - 90, 45 - 45, 18 -
    // 30).
    const Ray slant{{40, 45, 18}, {-90, -45, -30}};
    EXPECT_LT(glm::distance(Physics::Raycast(slant, 1000, LayerMask::Of("Floor")).value().point, {-50, 0, -12}), 0.01f);
}

TEST_F(PhysicsTest, RefusesWhatIsNotFinite) {
    const auto ball = LoadObjects("- {name: Ball, position: [0, 5, 0], Rigidbody: {}, SphereCollider: {}}");
    ball->GetComponent<Rigidbody>()->SetVelocity({NAN, 0, 0});
    EXPECT_THAT(Logged(), HasSubstr("Ball: a velocity that is not finite"));
    ball->GetTransform().SetPosition({INFINITY, 0, 0});
    RunSeconds(2);
    // One error for the velocity and one for the position. Neither value was kept, since the ball
    // drops straight down from its old place.
    EXPECT_EQ(Log::ErrorCount(), 2) << Logged();
    EXPECT_LT(glm::distance(ball->GetTransform().Position(), {0, 0.5f, 0}), 0.1f);
    EXPECT_FALSE(Physics::Raycast({{NAN, 1, 0}, -kUp}, 10));
}

} // namespace
