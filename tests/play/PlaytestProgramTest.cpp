#include "PlaytestProgram.h"
#include "support/EngineTest.h"

namespace playtest {
namespace {

using testing::HasSubstr;

TEST(PlaytestProgram, StepsAFreshlyBakedSceneAndAnswersEachLine) {
    const support::BakedContent content({std::pair{"scenes/Start.yaml", "objects: [{name: Lamp}]"}});
    ASSERT_EQ(content.Errors(), "");

    const Outcome good = RunPlaytest("wait 0.5\n\n# a remark\nstats\nuntil errors 0\n", {.assets = content.Assets()});
    EXPECT_EQ(good.exitCode, 0) << good.complaints;
    EXPECT_THAT(good.answers, testing::MatchesRegex(R"(\{"ok":true\}.\{"ok":true,"frames":30,.*\}.\{"ok":true\}.)"));

    for (const char* bad :
         {"dance", "wait", "wait soon", "wait -1", "wait 1 2", "until mood good", "until errors 5 1"}) {
        const Outcome outcome = RunPlaytest(std::string(bad) + "\nwait 0\n", {.assets = content.Assets()});
        EXPECT_EQ(outcome.exitCode, 1) << bad;
        EXPECT_THAT(outcome.answers, testing::MatchesRegex(R"(\{"ok":false,"error":".+"\}.\{"ok":true\}.)")) << bad;
    }
}

TEST(PlaytestProgram, BadAssetsAreOneClearMessage) {
    const Files::TemporaryFolder damaged;
    ASSERT_FALSE(Files::Replace(damaged.Path() / "resources/settings", "rubbish"));
    for (const std::filesystem::path& assets : {damaged.Path(), damaged.Path() / "missing"}) {
        const Outcome outcome = RunPlaytest("status\n", {.assets = assets});
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.answers, "");
        EXPECT_THAT(outcome.complaints, HasSubstr("cannot use the assets folder " + assets.string()));
        EXPECT_EQ(std::ranges::count(outcome.complaints, '\n'), 1);
    }
}

} // namespace
} // namespace playtest
