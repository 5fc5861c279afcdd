#include "engine/Engine.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <sys/wait.h>

namespace {

using namespace engine;
using testing::HasSubstr;

struct Outcome {
    int exitCode;
    std::string answers;
    std::string complaints;
};

Outcome RunPlaytest(const std::filesystem::path& assets, const std::string& script) {
    const Files::TemporaryFolder folder;
    EXPECT_FALSE(Files::Replace(folder.Path() / "script", script));
    const std::filesystem::path program = Engine::DefaultAssetsFolder().parent_path() / "bin/tovalund-playtest";
    const int status = std::system(fmt::format("cd '{}' && '{}' --assets '{}' script >out 2>err",
                                               folder.Path().string(), program.string(), assets.string())
                                       .c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, *Files::Read(folder.Path() / "out"),
            *Files::Read(folder.Path() / "err")};
}

TEST(PlaytestProgram, StepsAFreshlyBakedSceneAndAnswersEachLine) {
    const support::BakedContent content({std::pair{"scenes/Start.yaml", "objects: [{name: Lamp}]"}});
    ASSERT_EQ(content.Errors(), "");

    const Outcome good = RunPlaytest(content.Assets(), "wait 0.5\n\n# a remark\nstats\nuntil errors 0\n");
    EXPECT_EQ(good.exitCode, 0) << good.complaints;
    EXPECT_THAT(good.answers, testing::MatchesRegex(R"(\{"ok":true\}.\{"ok":true,"frames":30,.*\}.\{"ok":true\}.)"));

    for (const char* bad :
         {"dance", "wait", "wait soon", "wait -1", "wait 1 2", "until mood good", "until errors 5 1"}) {
        const Outcome outcome = RunPlaytest(content.Assets(), std::string(bad) + "\nwait 0\n");
        EXPECT_EQ(outcome.exitCode, 1) << bad;
        EXPECT_THAT(outcome.answers, testing::MatchesRegex(R"(\{"ok":false,"error":".+"\}.\{"ok":true\}.)")) << bad;
    }
}

TEST(PlaytestProgram, BadAssetsAreOneClearMessage) {
    const Files::TemporaryFolder damaged;
    ASSERT_FALSE(Files::Replace(damaged.Path() / "resources/settings", "rubbish"));
    for (const std::filesystem::path& assets : {damaged.Path(), damaged.Path() / "missing"}) {
        const Outcome outcome = RunPlaytest(assets, "status\n");
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.answers, "");
        EXPECT_THAT(outcome.complaints, HasSubstr("cannot use the assets folder " + assets.string()));
        EXPECT_EQ(std::ranges::count(outcome.complaints, '\n'), 1);
    }
}

} // namespace
