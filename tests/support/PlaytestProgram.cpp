/*
 * Runs the playtest program in a temporary folder and collects its exit code and output, from
 * which Answer parses single lines as JSON.
 */
#include "support/PlaytestProgram.h"

#include "engine/core/Files.h"
#include "engine/formats/Json.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <sstream>

namespace playtest {

Value Outcome::Answer(int line) const {
    std::vector<std::string> lines;
    std::istringstream text(answers);
    for (std::string one; std::getline(text, one);)
        lines.push_back(one);
    // With 5 lines, -1 becomes 4, the last one; an index outside the lines makes at() throw.
    return ParseJson(lines.at(line < 0 ? std::ssize(lines) + line : line));
}

Outcome RunPlaytest(const std::string& script, const Launch& launch) {
    const Files::TemporaryFolder folder;
    EXPECT_FALSE(Files::Replace(folder.Path() / "script", script));
    const std::filesystem::path program = Engine::DefaultAssetsFolder().parent_path() / "bin/tovalund-playtest";
    const std::filesystem::path data = launch.dataFolder.empty() ? folder.Path() / "data" : launch.dataFolder;
    // LC_ALL, LC_MESSAGES and LANGUAGE would take precedence over LANG, so they are unset. The
    // script, out and err are relative names, which the cd places in the folder.
    const std::string command = fmt::format(
        "cd '{}' && env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG={} '{}' --assets '{}' --data-dir '{}' --seed {} "
        "{}script >out 2>err",
        folder.Path().string(), launch.locale, program.string(), launch.assets.string(), data.string(), launch.seed,
        launch.developer ? "--developer " : "");
    const int status = std::system(command.c_str());
    // A program ended by a signal has no exit status and yields -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, *Files::Read(folder.Path() / "out"),
            *Files::Read(folder.Path() / "err")};
}

} // namespace playtest
