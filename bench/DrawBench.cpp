/*
 * Measures whole frames of a street scene, simulated and drawn, at two crowd sizes and two
 * qualities. Each benchmark starts the engine, builds the street, runs unmeasured frames, then
 * measures, and quits the engine at the end.
 */
#include "app/Game.h"
#include "engine/core/Files.h"
#include "engine/render/Graphics.h"
#include "support/StreetScene.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

/// A frame at 540 × 960, up to and including reading its pixels back, which costs about what showing them does.
void DrawStreet(benchmark::State& state, support::StreetScene::Counts counts, Quality quality) {
    const Files::TemporaryFolder data;
    game::RegisterAllTypes();
    Engine::Start({.dataFolder = data.Path(), .seed = 1, .virtualClock = true});
    {
        // The inner block destroys the street before the engine quits.
        support::StreetScene street(counts);
        DrawStats stats;
        const auto frame = [&] {
            street.Stir();
            Engine::RunFrame(1.0 / 60);
            stats = Graphics::Capture(quality).stats;
        };
        // Twenty frames run unmeasured, so that first-time work stays out of the result.
        for (int warmUp = 0; warmUp < 20; ++warmUp)
            frame();
        for (auto _ : state)
            frame();
        // The draw counts are those of the last frame, not a mean.
        state.counters["draw_calls"] = stats.drawCalls;
        state.counters["triangles"] = stats.triangles;
        state.counters["fps"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
    }
    Engine::Quit();
}

void InMilliseconds(benchmark::internal::Benchmark* benchmark) {
    // Wall-clock time also becomes the base of the fps rate.
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(DrawStreet, Ordinary, {15, 60}, Quality::Cheap())->Apply(InMilliseconds);
BENCHMARK_CAPTURE(DrawStreet, Crowded, {100, 120}, Quality::Cheap())->Apply(InMilliseconds);
BENCHMARK_CAPTURE(DrawStreet, OrdinaryAtFullQuality, {15, 60}, Quality())->Apply(InMilliseconds);

} // namespace
} // namespace engine
