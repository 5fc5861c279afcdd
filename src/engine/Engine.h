#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

struct EngineOptions {
    /// The baked assets; by default the folder "assets" beside the program's folder.
    std::filesystem::path assets;
    /// Where saves, preferences and the log go; by default the XDG folders.
    std::filesystem::path dataFolder;
    /// Without one, each run differs.
    std::optional<uint64_t> seed;
    /// Time passes only as frames are run.
    bool virtualClock = false;
    bool developer = false;
};

namespace Engine {

/// Lets content name the engine's own components and assets. `Start` does it too.
void RegisterTypes();
std::filesystem::path DefaultAssetsFolder();

/// Throws a `ContentError` when the assets are missing or damaged.
void Start(const EngineOptions& options);
void LoadFirstScene();

/// One frame that covers `seconds` of real time. `draw`, if given, is called when the frame is ready to be seen.
void RunFrame(double seconds, void (*draw)() = nullptr);

/// What the physics steps of the last frame took on the machine's own clock.
double LastPhysicsMilliseconds();

/// The application's notices, passed to every component that has had its `CreationStep`.
void NotifyPause(bool paused);
void NotifyFocus(bool focused);
/// Gives the quit notice and then destroys everything. Does nothing the second time.
void Quit();

} // namespace Engine

} // namespace engine
