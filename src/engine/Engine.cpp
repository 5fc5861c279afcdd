/*
 * Starts the engine, runs it frame by frame and tears it down. `Start` registers the types before
 * it mounts the assets and installs the host. `RunFrame` then passes control through the
 * subsystems in a fixed order, from input over fixed steps, frame steps and animation to layout
 * and drawing. One function-local `State` is shared by these functions: it tells whether the
 * engine runs and sums up the physics time of a frame.
 */
#include "engine/Engine.h"

#include "engine/animation/AnimationDriver.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/DesktopHost.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Lifecycle.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutDriver.h"
#include "engine/ui/UiTypes.h"

#include <random>

namespace engine {
namespace {

/// Noon of an ordinary day, so that no scripted run depends on the date.
constexpr auto kVirtualDate = std::chrono::sys_days{std::chrono::year{2024} / 6 / 1} + std::chrono::hours{12};

struct State {
    bool running = false;
    // Summed over the fixed steps of a frame and zeroed before the first, so a frame without fixed
    // steps reports 0.
    std::chrono::duration<double, std::milli> physicsTime{};
};

State& TheState() {
    static State state;
    return state;
}

void RunFixedStep() {
    // The flag covers the components' fixed steps and the physics step alike, but only the latter
    // is timed.
    Time::SetInFixedStep(true);
    Lifecycle::RunFixedSteps();

    const auto start = std::chrono::steady_clock::now();
    Physics::Step(Time::kFixedDelta);
    TheState().physicsTime += std::chrono::steady_clock::now() - start;
    Time::SetInFixedStep(false);
}

} // namespace

void Engine::RegisterTypes() {
    RegisterAssets<TextAsset>();
    RegisterRenderTypes();
    RegisterToolkitTypes();
    RegisterAnimationTypes();
    RegisterAudioTypes();
    Physics::RegisterTypes();
    Navigation::RegisterTypes();
}

std::filesystem::path Engine::DefaultAssetsFolder() {
    std::error_code ignored;
    // "/opt/game/bin/game" gives "/opt/game/assets". If the link cannot be read, the path is empty
    // and the result is the relative "assets".
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "assets";
}

void Engine::Start(const EngineOptions& options) {
    RegisterTypes();
    Resources::Mount(options.assets.empty() ? DefaultAssetsFolder() : options.assets);
    Host::Install(std::make_unique<DesktopHost>(options.dataFolder));
    Application::SetDeveloper(options.developer);
    // A seed of 0 counts as given, since the optional is tested and not its number.
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (options.virtualClock)
        Time::MakeVirtual(kVirtualDate);
    Graphics::SetCanvasPainter(PaintCanvases);
    TheState().running = true;
}

void Engine::LoadFirstScene() {
    Scenes::Load(ProjectSettings().Require("firstScene").AsText());
}

void Engine::RunFrame(double seconds, void (*draw)()) {
    const int fixedSteps = Time::BeginFrame(seconds);
    Operation::AdvanceAll();
    InputFeed::BeginFrame();
    EventSystem::Dispatch();
    Lifecycle::RunFirstFrameSteps();
    TheState().physicsTime = {};
    for (int step = 0; step < fixedSteps; ++step)
        RunFixedStep();
    Lifecycle::RunFrameSteps();
    Routines::Resume(Wait::EStage::Routines);
    Navigation::Step(Time::Delta());
    // Poses are set before the late steps, which can thus build on them, and layout follows so
    // that drawing finds their changes laid out.
    AnimationDriver::AdvanceAll();
    Lifecycle::RunLateSteps();
    LayoutDriver::RunAll();
    if (draw)
        draw();
    Routines::Resume(Wait::EStage::EndOfFrame);
    Lifecycle::EndFrame();
}

double Engine::LastPhysicsMilliseconds() {
    return TheState().physicsTime.count();
}

void Engine::NotifyPause(bool paused) {
    Lifecycle::NotifyAll([&](Component& component) { component.PauseNotice(paused); });
}

void Engine::NotifyFocus(bool focused) {
    Lifecycle::NotifyAll([&](Component& component) { component.FocusNotice(focused); });
}

void Engine::Quit() {
    // The flag is cleared before the notices go out, so a call from within a quit notice returns
    // here too.
    if (!std::exchange(TheState().running, false))
        return;
    // Components are told while scenes and assets are still loaded; the scenes then go before the
    // bundles and resources they may use.
    Lifecycle::NotifyAll(&Component::QuitNotice);
    Scenes::UnloadEverything();
    Routines::DropAll();
    Operation::DropAll();
    AssetBundle::UnloadAll();
    Resources::UnloadAll();
    Lifecycle::EndFrame();
}

} // namespace engine
