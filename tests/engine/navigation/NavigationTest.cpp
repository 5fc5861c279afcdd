/*
 * Builds navigation meshes from simple rectangles and checks where agents walk, where they stop
 * and which ground counts as reachable. The plan goes through BuildNavMesh into NavMesh::Read, a
 * surface component puts the mesh into the world, and agents then move as frames run. One set of
 * tests uses a field with a wall, another a pond with a pier. The last test corrupts baked data
 * and expects the reader to refuse it.
 */
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Corners go round in one fixed direction, provided that x0 is below x1 and z0 below z1.
GroundOutline Block(float x0, float z0, float x1, float z1) {
    return {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
}

/// A field with a wall across the middle, a few posts, and a closed yard in one corner.
class NavigationTest : public support::EngineTest {
protected:
    NavigationTest() {
        // The second and third obstacles close off the corner from -40 to -31 in x and -30 to -21
        // in z. Home lies outside it, which makes the yard unreachable ground.
        NavMeshPlan plan{.areas = {Block(-40, -30, 40, 30)},
                         .obstacles = {Block(-1, -10, 1, 10), Block(-31, -30, -30, -20), Block(-40, -21, -30, -20)},
                         .home = {-10, 0}};
        // The posts stand on a diagonal: the one at x 8 begins at z -6, the one at 15 at z 1, the
        // one at 22 at z 8.
        for (float x : {8.f, 15.f, 22.f})
            plan.obstacles.push_back(Block(x, x - 14, x + 1, x - 13));
        m_mesh.Read(BuildNavMesh(plan));
        GameObject::Create("Ground")->AddComponent<NavMeshSurface>(
            [&](NavMeshSurface& surface) { surface.SetMesh(m_mesh); });
    }

    static Ref<NavMeshAgent> AgentAt(Vec3 position) {
        const auto agent = GameObject::Create("Agent")->AddComponent<NavMeshAgent>();
        agent->GetTransform().SetPosition(position);
        agent->SetSpeed(12);
        return agent;
    }

    NavMesh m_mesh;
};

TEST_F(NavigationTest, ACrowdWalksRoundTheWallAndAllOfItCatchesAMovingTarget) {
    std::vector<Ref<NavMeshAgent>> agents;
    // Ten columns by ten rows, all starting to the left of the wall while the target moves on its
    // right.
    for (int i = 0; i < 100; ++i)
        agents.push_back(AgentAt({-20 + float(i % 10), 0, -18 + 4.f * float(i / 10)}));
    Vec3 target(30, 0, -12);
    for (int frame = 0; frame < 330; ++frame) {
        // Over 330 frames the target drifts from z -12 to 11.1, so paths must be renewed as it
        // goes.
        target.z += 0.07f;
        for (const auto& agent : agents)
            agent->SetDestination(target);
        RunFrames();
        for (const auto& agent : agents) {
            const Vec3 at = agent->GetTransform().Position();
            ASSERT_FALSE(std::abs(at.x) < 1 && std::abs(at.z) < 10) << "inside the wall";
        }
    }
    // All hundred end on practically the same point, which works only as long as agents don't push
    // each other away.
    for (const auto& agent : agents)
        EXPECT_LT(glm::distance(agent->GetTransform().Position(), target), 0.01f);
}

TEST_F(NavigationTest, StopsJustInsideTheStoppingDistanceAndForgetsItsWayWhenDisabled) {
    const auto agent = AgentAt({-10, 0.4f, 5});
    agent->SetStoppingDistance(0.3f);
    ASSERT_TRUE(agent->SetDestination({5, 2, 6}));
    // The wall ends at z 10 and the goal is at z 6, so the way bends round that end with a little
    // clearance.
    EXPECT_NEAR(agent->SteeringTarget().z, 10.4f, 0.4f) << "the nearer end of the wall";
    RunSeconds(3);
    EXPECT_NEAR(glm::distance(agent->GetTransform().Position(), {5, 0, 6}), 0.29f, 0.005f);

    agent->GetTransform().SetPosition({-10, 0, 0});
    RunFrames();
    // Moving the agent by hand doesn't cancel its destination: at speed 12 it covers 12 / 60 = 0.2
    // in the next frame.
    EXPECT_NEAR(glm::distance(agent->GetTransform().Position(), {-10, 0, 0}), 0.2f, 0.01f);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({20, 0, 0}));
    agent->SetEnabled(true);
    // Enabled again, the agent must stand still, as disabling dropped the earlier destination and
    // the one offered meanwhile was refused.
    const Vec3 standing = agent->GetTransform().Position();
    RunFrames(5);
    EXPECT_EQ(agent->GetTransform().Position(), standing);
}

TEST_F(NavigationTest, AStoppedAgentStandsAndKeepsItsDestination) {
    const auto agent = AgentAt({-10, 0, 5});
    ASSERT_TRUE(agent->SetDestination({-4, 0, 5}));
    RunFrames(5);
    agent->SetIsStopped(true);
    const Vec3 standing = agent->GetTransform().Position();
    RunSeconds(1);
    EXPECT_EQ(agent->GetTransform().Position(), standing);
    // The destination outlasts the stop, so clearing the flag is enough to resume the walk.
    EXPECT_LT(glm::distance(agent->Destination(), {-4, 0, 5}), 0.01f);

    agent->SetIsStopped(false);
    RunSeconds(1);
    EXPECT_LT(glm::distance(agent->GetTransform().Position(), {-4, 0, 5}), 0.01f);
}

TEST_F(NavigationTest, TheNearestPointIsOnTheGroundAndConnectedToHome) {
    EXPECT_LT(glm::distance(Navigation::SamplePosition({-10, 3, 5}, 10000).value(), {-10, 0, 5}), 1e-3f);
    // Walkable ground ends a little short of obstacles and borders: near 1.25 beside the wall's
    // face at 1, and near 39.7 at the border at 40.
    EXPECT_NEAR(Navigation::SamplePosition({0.5f, 0, 0}, 10000).value().x, 1.25f, 0.3f);
    EXPECT_NEAR(Navigation::SamplePosition({900, 0, 0}, 10000).value().x, 39.7f, 0.3f);
    EXPECT_NEAR(Navigation::SamplePosition({-32, 0, -27}, 10000).value().x, -29.7f, 0.3f) << "out of the closed yard";
    // The middle of the wall is more than one unit from any ground, beyond the allowed 0.5, so
    // there is no answer.
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 0}, 0.5f));
}

TEST_F(NavigationTest, RefusesDestinationsThatAreNotFinite) {
    const auto agent = AgentAt({-10, 0, 0});
    EXPECT_FALSE(agent->SetDestination({NAN, 0, 0}));
    EXPECT_THAT(Logged(), testing::HasSubstr("not finite"));
}

/// A field with a pond across its middle, a pier over the pond, and more water laid over the pier's far end.
NavMeshPlan Pond() {
    // Covers apply in order, later ones on top. The pier, marked true, makes the water walkable
    // again, and the last strip cuts it between z 13 and 14.
    return {.areas = {Block(0, 0, 40, 20)},
            .cover = {{Block(10, 5, 30, 15)}, {Block(19, 3, 21, 17), true}, {Block(19, 13, 21, 14)}},
            .home = {2, 2}};
}

bool InTheWater(Vec3 at) {
    const auto inside = [&](float x0, float z0, float x1, float z1) {
        return at.x > x0 && at.x < x1 && at.z > z0 && at.z < z1;
    };
    // Water is the pond without the pier, plus the strip that lies over the pier. Strict
    // comparisons leave the edges dry.
    return inside(10, 5, 30, 15) && (!inside(19, 3, 21, 17) || inside(19, 13, 21, 14));
}

TEST(NavMeshData, WaterIsLeftOutAndWhatIsLaidOverItIsWalkable) {
    NavMesh mesh;
    mesh.Read(BuildNavMesh(Pond()));
    for (Vec2 point : {Vec2(15, 10), Vec2(25, 10), Vec2(11, 14), Vec2(20, 13.5f)}) {
        SCOPED_TRACE(testing::PrintToString(point));
        EXPECT_FALSE(mesh.Nearest({point.x, 0, point.y}, 0.5f));
        EXPECT_TRUE(mesh.IsClosedAt({point.x, -1, point.y}));
    }
    for (Vec2 point : {Vec2(20, 6), Vec2(20, 12), Vec2(20, 15.5f), Vec2(5, 10), Vec2(35, 10)}) {
        SCOPED_TRACE(testing::PrintToString(point));
        EXPECT_TRUE(mesh.Nearest({point.x, 0, point.y}, 0.1f));
        EXPECT_FALSE(mesh.IsClosedAt({point.x, 0, point.y}));
    }
}

class PondTest : public support::EngineTest {
protected:
    PondTest() {
        m_mesh.Read(BuildNavMesh(Pond()));
        GameObject::Create("Ground")->AddComponent<NavMeshSurface>(
            [&](NavMeshSurface& surface) { surface.SetMesh(m_mesh); });
    }

    NavMesh m_mesh;
};

TEST_F(PondTest, AWalkAcrossThePondGoesRoundItAndOneFromThePierGoesAshore) {
    const auto agent = GameObject::Create("Agent")->AddComponent<NavMeshAgent>();
    agent->SetSpeed(12);
    // The first walk would be shortest across the pond or the pier, but the strip blocks both. The
    // second starts on the pier just south of the strip and has to turn back to get ashore.
    for (const auto& [from, to] :
         {std::pair(Vec3(14, 0, 2), Vec3(26, 0, 18)), std::pair(Vec3(20, 0, 8), Vec3(20, 0, 18))}) {
        SCOPED_TRACE(testing::PrintToString(to));
        agent->GetTransform().SetPosition(from);
        ASSERT_TRUE(agent->SetDestination(to));
        for (int frame = 0; frame < 300; ++frame) {
            RunFrames();
            ASSERT_FALSE(InTheWater(agent->GetTransform().Position())) << "at frame " << frame;
        }
        EXPECT_LT(glm::distance(agent->GetTransform().Position(), to), 0.01f);
    }
}

} // namespace

/// Detour follows the neighbours and the edges without a bound, so a damaged mesh could have it go round in circles.
TEST(NavMeshData, AMeshWhoseWaysLeadNowhereIsRefused) {
    const Value good =
        BuildNavMesh({.areas = {Block(0, 0, 20, 20)}, .obstacles = {Block(9, 9, 11, 11)}, .home = {5, 5}});
    const auto polygons = good["polygons"].AsBlobOf<uint16_t>();
    // Each polygon takes up two equal halves: its corners first, then its neighbours, with 0xFFFF
    // where there is none.
    constexpr size_t kFields = 2 * NavMesh::kMaxCorners;
    const auto firstNeighbour =
        std::ranges::find_if(polygons.begin() + NavMesh::kMaxCorners, polygons.begin() + kFields,
                             [](uint16_t polygon) { return polygon != 0xFFFF; });
    ASSERT_NE(firstNeighbour, polygons.begin() + kFields);
    const auto neighbourEdge = static_cast<size_t>(firstNeighbour - polygons.begin());
    // The damages below write 1 or 2 as a neighbour, so polygons with those numbers must exist;
    // otherwise the range alone would give them away.
    ASSERT_GT(polygons.size(), 3 * kFields);

    const std::function<void(std::vector<uint16_t>&)> damages[] = {
        [&](auto& fields) { fields[neighbourEdge] = 0; },
        [&](auto& fields) { fields[neighbourEdge] = fields[neighbourEdge] == 1 ? 2 : 1; },
        [](auto& fields) { std::swap(fields[0], fields[1]); },
        [](auto& fields) { std::reverse(fields.begin(), std::find(fields.begin(), fields.begin() + 6, 0xFFFF)); },
    };
    // The undamaged mesh has to be accepted, or the refusals below would prove nothing.
    NavMesh{}.Read(good);
    for (size_t i = 0; i < std::size(damages); ++i) {
        SCOPED_TRACE(i);
        // A fresh copy each time keeps the damages from adding up.
        std::vector<uint16_t> fields = polygons;
        damages[i](fields);
        Value data = good;
        data.Set("polygons", Value::BlobOf(fields));
        EXPECT_THROW(NavMesh{}.Read(data), ContentError);
    }
}
