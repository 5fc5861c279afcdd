/*
 * Measures the user interface on one fixed screen: an idle frame, a hit test, the batching of a
 * whole painting and a search among the translations. Every benchmark builds its own BusyScreen
 * first, outside the timed loop, and that object starts the engine and quits it again.
 */
#include "Allocations.h"
#include "app/Game.h"
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "ui/text/TextEx.h"

namespace game {
namespace {

/// The engine with nothing but a list of a hundred labelled buttons.
class BusyScreen {
public:
    BusyScreen() {
        RegisterAllTypes();
        Engine::Start({.dataFolder = m_data.Path(), .seed = 1, .virtualClock = true});
        Scenes::Load("Empty", Value::Map(), ELoadSceneMode::Single);
        const Ref<GameObject> list = Add("ScrollView", Add("Canvas", {})->GetTransform());
        for (int i = 0; i < 100; ++i)
            Add("Button", list->GetTransform().Find("Viewport/Cells"))
                ->GetComponentInChildren<TextEx>()
                ->SetText("Shop");
        // Runs one frame ahead, so that work done only in the first frame after building the list
        // does not count in the figures.
        Engine::RunFrame(1.0 / 60);
    }
    // The library may call a benchmark function several times to settle the number of iterations,
    // so each call has to end the engine it started.
    ~BusyScreen() { Engine::Quit(); }

private:
    static Ref<GameObject> Add(const std::string& name, Ref<Transform> parent) {
        return Instantiate(Resources::Load<GameObject>("templates/ui/" + name), parent);
    }

    // Destroyed after the destructor's body, so the folder still exists while the engine quits.
    Files::TemporaryFolder m_data;
};

void UiIdleFrame(benchmark::State& state) {
    const BusyScreen screen;
    bench::RunWithoutAllocating(state, [] { Engine::RunFrame(1.0 / 60); });
}
BENCHMARK(UiIdleFrame);

void UiHitTest(benchmark::State& state) {
    const BusyScreen screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(EventSystem::GraphicAt({270, 480}));
}
BENCHMARK(UiHitTest);

void UiBatching(benchmark::State& state) {
    const BusyScreen screen;
    for (auto _ : state) {
        // A new list for each pass, so the counter holds the batches of one painting and not a
        // growing sum.
        DrawList list(View::Overlay(Screen::Size()));
        PaintCanvases(nullptr, list);
        state.counters["batches"] = double(list.Batches().size());
    }
}
BENCHMARK(UiBatching);

/// A text that is no translation is the worst case for anything but a lookup.
void FindSourceText(benchmark::State& state) {
    const BusyScreen screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(VormiTextLocalization::GetOriginText("12.5K"));
}
BENCHMARK(FindSourceText);

} // namespace
} // namespace game
