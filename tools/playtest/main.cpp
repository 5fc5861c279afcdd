/*
 * Runs playtest commands from a script file or standard input against one Playtest and prints each
 * answer as a line of JSON. The exit code sums up the run: 0 if all answers were ok, 1 if one was
 * not, 2 if an exception ended it. Errors in the arguments leave earlier, through CLI11.
 */
#include "engine/assets/Inventory.h"
#include "engine/formats/Json.h"
#include "playtest/Playtest.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

using namespace playtest;

void ReadSize(const std::string& size, Options& options) {
    char rest = 0;
    // The final %c catches leftovers: 540x960 fills two fields and passes, 540x960p fills three
    // and is refused, 540 fills one. A number of five digits fails too, as %4d stops after four.
    const bool read = std::sscanf(size.c_str(), "%4dx%4d%c", &options.width, &options.height, &rest) == 2;
    if (!read || options.width < 1 || options.height < 1)
        throw CLI::ValidationError("--size", "expected a size such as 540x960");
}

/// Blank lines and lines that start with '#' get no answer.
bool RunScript(Playtest& game, std::istream& script) {
    bool allOk = true;
    // HasQuit is asked first, so that after quitting the loop does not wait for another line of
    // input. std::ws also swallows newlines, which is how blank lines vanish.
    for (std::string line; !game.HasQuit() && std::getline(script >> std::ws, line);) {
        if (line.starts_with('#'))
            continue;
        const Value answer = game.Execute(line);
        // A failed command does not stop the script; it is remembered for the exit code.
        allOk &= answer["ok"].AsBool();
        // std::endl flushes, so a program at the other end of a pipe can read this answer before
        // it sends its next command.
        std::cout << ToJson(answer) << std::endl;
    }
    return allOk;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    options.engine.assets = Engine::DefaultAssetsFolder();
    std::string scriptFile;
    CLI::App app("Runs Tovalund without a window: one command a line in, one line of JSON out.");
    app.add_option("--data-dir", options.engine.dataFolder, "Where saves and the log go; a temporary folder otherwise");
    app.add_option("--assets", options.engine.assets, "The baked assets");
    app.add_option("--seed", options.engine.seed, "The seed of the random generator");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& size) { ReadSize(size, options); }, "The screen in pixels, as WxH");
    app.add_flag("--realtime", options.realtime, "Keep to the wall clock, for talking to servers");
    app.add_flag("--developer", options.engine.developer, "Show the debug popup's button");
    app.add_option("script", scriptFile, "The commands; standard input otherwise")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    try {
        Inventory::Check(options.engine.assets);
        Playtest game(options);
        std::ifstream file(scriptFile);
        return RunScript(game, scriptFile.empty() ? std::cin : file) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "tovalund-playtest: " << error.what() << '\n';
        return 2;
    }
}
