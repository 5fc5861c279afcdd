/*
 * Compares the engine's physics step with Bullet alone on the same scene: ragdolls launched over a
 * field of sleeping crates. Both sides get the same places, aims and turns, and each step is timed
 * by itself, so building and clearing the scene stays out of the reported times.
 */
#include "BareBullet.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"
#include "support/Ragdoll.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLootCount = 120;
constexpr int kSteps = 150; ///< A flight and a second on the ground.
constexpr Vec3 kLauncher{0, 3, 0};

// Lays the crates in rows of six, 3 apart, at half their height: number 7 is at x -3, z -7.
Vec3 LootPlace(int i) {
    return {-3.f * float(i / 6), 0.5f, -4 - 3.f * float(i % 6)};
}

// Scatters the aims without randomness: number 9 gets x -(63 % 40) = -23 and z -4 - (45 % 16) =
// -17. The pattern repeats after 80.
Vec3 Aim(int i) {
    return {-float(i * 7 % 40), 0, -4 - float(i * 5 % 16)};
}

template <class F>
double MillisecondsOf(F&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Street final : support::EngineTest {
    using EngineTest::LoadObjects;
    void TestBody() override {}
};

/// The two take turns step by step, so that a busy machine slows both alike.
void RagdollsAmongLoot(benchmark::State& state) {
    const Street street;
    Street::LoadObjects("- {name: Floor, layer: Floor, PlaneCollider: {}}");
    const auto figure = Street::LoadObjects(support::RagdollYaml());
    const auto crate = Street::LoadObjects(
        "- {name: Crate, layer: Booty, active: false, Rigidbody: {mass: 10, startAsleep: true}, BoxCollider: {}}");
    // The engine's crates are made once and serve all iterations, while the bare world is built
    // anew in each.
    for (int i = 0; i < kLootCount; ++i)
        Instantiate(crate, LootPlace(i), Quat())->SetActive(true);

    double bareMs = 0, engineMs = 0;
    for (auto _ : state) {
        bench::BareBullet bare;
        std::vector<Ref<GameObject>> robbers;
        for (int i = 0; i < kLootCount; ++i)
            bare.AddLoot(LootPlace(i), Vec3(1));
        for (int i = 0; i < state.range(0); ++i) {
            bare.Launch(kLauncher, Aim(i), 53.f * float(i));
            robbers.push_back(support::Launch(*figure, kLauncher, Aim(i), 53.f * float(i)));
        }
        for (int step = 0; step < kSteps; ++step) {
            bareMs += MillisecondsOf([&] { bare.Step(); });
            engineMs += MillisecondsOf([] { Physics::Step(Time::kFixedDelta); });
        }
        // Removes this iteration's robbers, or the next one would step them too.
        std::ranges::for_each(robbers, DestroyNow);
    }
    // Three iterations of 150 steps divide the sums by 450, which gives the mean of one step.
    const double steps = double(state.iterations()) * kSteps;
    state.counters["bullet_ms"] = bareMs / steps;
    state.counters["engine_ms"] = engineMs / steps;
    state.counters["ratio"] = engineMs / bareMs;
}

} // namespace

BENCHMARK(RagdollsAmongLoot)->Arg(15)->Arg(60)->Arg(240)->Iterations(3)->Unit(benchmark::kMillisecond);
