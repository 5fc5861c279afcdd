/*
 * Reads the folders and the number of threads from the command line, runs the bake and prints its
 * errors one to a line. The exit code is 1 if there were errors, so a calling script can stop.
 */
#include "bake/Bake.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <thread>

int main(int argc, char** argv) {
    bake::BakeOptions options;
    CLI::App app("Turns Tovalund's content into the assets that the game loads.");
    app.add_option("content", options.content, "The content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("assets", options.assets, "The folder to write to")->required();
    app.add_option("--cache", options.cache, "A folder in which slow results are kept between bakes");
    // `hardware_concurrency` may return 0 when the number is unknown.
    options.threads = std::max(std::thread::hardware_concurrency(), 1u);
    app.add_option("--jobs,-j", options.threads, "How many threads bake at once (one for each core otherwise)")
        ->envname("TOVALUND_JOBS")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    const std::vector<std::string> errors = bake::Bake(options);
    for (const std::string& error : errors)
        std::cerr << error << '\n';
    return errors.empty() ? 0 : 1;
}
