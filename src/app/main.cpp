/*
 * Runs the game from the command line: options are parsed, the assets checked, the window and
 * audio device opened, and the game started and run until the window's loop returns. An exception
 * on the way is printed and gives a failing exit code.
 */
#include "app/Game.h"
#include "engine/assets/Inventory.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/window/Window.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

constexpr std::string_view kWindowIcon = "icons/window#icon";

} // namespace

int main(int argc, char** argv) {
    engine::EngineOptions options{.assets = engine::Engine::DefaultAssetsFolder()};
    CLI::App commandLine("Tovalund: send in the crew and carry off the town.");
    commandLine.add_option("--data-dir", options.dataFolder, "Where saves, preferences and the log are kept");
    commandLine.add_option("--assets", options.assets, "The folder of the baked assets");
    commandLine.add_flag("--developer", options.developer, "Show the developer's controls and echo the log");
    // Returns from main at once for `--help` or a bad argument, before a window or the engine
    // exists.
    CLI11_PARSE(commandLine, argc, argv);
    engine::Log::SetEcho(options.developer);

    try {
        engine::Inventory::Check(options.assets);
        engine::Window window("Tovalund");
        const engine::AudioDevice audio;
        game::StartGame(options);
        // Without the icon the game still runs.
        if (const engine::Ref<engine::Sprite> icon = engine::Resources::Load<engine::Sprite>(kWindowIcon))
            window.SetIcon(icon->Pixels());
        window.Run();
        engine::Engine::Quit();
    } catch (const std::exception& error) {
        std::cerr << "tovalund: " << error.what() << '\n';
        // The window and audio device are already destroyed here, unlike on the normal path, and
        // the engine may not have started.
        engine::Engine::Quit();
        return EXIT_FAILURE;
    }
}
