#include "bake/Bake.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    bake::BakeOptions options;
    CLI::App app("Turns Tovalund's content into the assets that the game loads.");
    app.add_option("content", options.content, "The content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("assets", options.assets, "The folder to write to")->required();
    app.add_option("--cache", options.cache, "A folder in which slow results are kept between bakes");
    CLI11_PARSE(app, argc, argv);

    const std::vector<std::string> errors = bake::Bake(options);
    for (const std::string& error : errors)
        std::cerr << error << '\n';
    return errors.empty() ? 0 : 1;
}
