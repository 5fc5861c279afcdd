#pragma once

#include "engine/Engine.h"
#include "engine/core/Value.h"

namespace playtest {

using namespace engine;

struct Launch {
    std::filesystem::path assets = Engine::DefaultAssetsFolder();
    std::filesystem::path dataFolder; ///< A fresh one otherwise.
    int seed = 1;
    std::string locale = "en_GB.UTF-8";
    bool developer = false;
};

struct Outcome {
    /// The answer to a line of the script; from the end when negative.
    Value Answer(int line) const;

    int exitCode;
    std::string answers;
    std::string complaints;
};

/// Runs the playtest as a process of its own. The game's singletons allow no second start in the test's.
Outcome RunPlaytest(const std::string& script, const Launch& launch = {});

} // namespace playtest
