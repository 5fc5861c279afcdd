/*
 * Feeds short scripts to the playtest program and judges the run by what comes out: exit code,
 * answers and complaints. Every script here is a text with one command on a line, and options
 * choose the assets, the data folder and developer mode. Exit code 0 means that all commands
 * succeeded, 1 that some command failed, and 2 that the assets could not be used.
 */
#include "support/PlaytestProgram.h"
#include "support/EngineTest.h"

namespace playtest {
namespace {

using testing::HasSubstr;

TEST(PlaytestProgram, StepsAFreshlyBakedSceneAndAnswersEachLine) {
    const support::BakedContent content({std::pair{"scenes/Start.yaml", "objects: [{name: Lamp}]"}});
    ASSERT_EQ(content.Errors(), "");

    // Five lines give three answers, because the blank line and the remark are passed over.
    // Waiting 0.5 seconds makes 30 frames, so the program steps 60 frames to the second.
    const Outcome good = RunPlaytest("wait 0.5\n\n# a remark\nstats\nuntil errors 0\n", {.assets = content.Assets()});
    EXPECT_EQ(good.exitCode, 0) << good.complaints;
    EXPECT_THAT(good.answers, testing::MatchesRegex(R"(\{"ok":true\}.\{"ok":true,"frames":30,.*\}.\{"ok":true\}.)"));

    // The `wait 0` behind each bad line must still be answered with ok: a bad line costs the exit
    // code but does not end the script.
    for (const char* bad :
         {"dance", "wait", "wait soon", "wait -1", "wait 1 2", "until mood good", "until errors 5 1"}) {
        const Outcome outcome = RunPlaytest(std::string(bad) + "\nwait 0\n", {.assets = content.Assets()});
        EXPECT_EQ(outcome.exitCode, 1) << bad;
        EXPECT_THAT(outcome.answers, testing::MatchesRegex(R"(\{"ok":false,"error":".+"\}.\{"ok":true\}.)")) << bad;
    }
}

TEST(PlaytestProgram, BadAssetsAreOneClearMessage) {
    // No bytes means that it is removed.
    const std::pair<std::string, const char*> damages[] = {{"", nullptr},
                                                           {"inventory", "rubbish"},
                                                           {"resources/settings", "rubbish"},
                                                           {"resources/scenes/Later.scene", ""},
                                                           {"streaming", nullptr}};
    for (const auto& [path, bytes] : damages) {
        SCOPED_TRACE(path);
        // Baked afresh for each case, since the damage is done on disk and would otherwise carry
        // over to the next one.
        const support::BakedContent content({{"scenes/Start.yaml", "objects:"}, {"scenes/Later.yaml", "objects:"}});
        // `remove_all` returns the number of entries it deleted. Zero would mean that the bake no
        // longer writes this path, and the case would prove nothing.
        ASSERT_GT(std::filesystem::remove_all(content.Assets() / path), 0u);
        // `Replace` reports a failure by a true result, so this passes both when there is nothing
        // to write and when the write succeeded.
        ASSERT_FALSE(bytes && Files::Replace(content.Assets() / path, bytes));

        const Outcome outcome = RunPlaytest("status\n", {.assets = content.Assets()});
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.answers, "");
        EXPECT_THAT(outcome.complaints, HasSubstr("cannot use the assets folder " + content.Assets().string()));
        EXPECT_EQ(std::ranges::count(outcome.complaints, '\n'), 1);
    }
}

TEST(PlaytestProgram, AShotGoesThroughALinkAndABadPointOrPathFails) {
    const Files::TemporaryFolder folder;
    const std::filesystem::path link = folder.Path() / "link";
    // The relative target is resolved from the link's own folder, and it does not exist until the
    // first shot creates it.
    std::filesystem::create_symlink("picture.png", link);
    const Outcome outcome =
        RunPlaytest(fmt::format("shot {0}\nshot {0}/below\ntap 10 10\ntap 540 10\n", link.string()));

    EXPECT_TRUE(outcome.Answer(0)["ok"].AsBool());
    // A PNG file starts with the byte 0x89 and the letters PNG. Reading the target by its own name
    // shows that the shot did not replace the link.
    EXPECT_THAT(Files::Read(folder.Path() / "picture.png").value_or(""), testing::StartsWith("\x89PNG"));
    EXPECT_FALSE(outcome.Answer(1)["ok"].AsBool());
    EXPECT_TRUE(outcome.Answer(2)["ok"].AsBool());
    EXPECT_FALSE(outcome.Answer(3)["ok"].AsBool());
}

TEST(PlaytestProgram, TellsCountsBeyondWholeNumbersAsTheyAre) {
    // 1e308 fits no integer type, so the status has to give it as a Float, while 50 stays an Int.
    const struct {
        double gold, diamonds;
        Value::EKind kind;
    } cases[] = {{1e308, -1e308, Value::EKind::Float}, {50, -3, Value::EKind::Int}};
    for (const auto& [gold, diamonds, kind] : cases) {
        const Files::TemporaryFolder data;
        ASSERT_FALSE(Files::Replace(data.Path() / "SaveData_1",
                                    fmt::format(R"({{"m_bag":{{"m_items":[{{"m_id":2010001,"m_count":{}}},)"
                                                R"({{"m_id":2010002,"m_count":{}}}]}}}})",
                                                gold, diamonds)));
        const Value status = RunPlaytest("until state Game\nstatus\n", {.dataFolder = data.Path()}).Answer(-1);
        EXPECT_EQ(status["gold"].Kind(), kind) << gold;
        EXPECT_EQ(status["gold"].AsDouble(), gold);
        EXPECT_EQ(status["diamonds"].AsDouble(), diamonds);
    }
}

TEST(PlaytestProgram, OffersTheDebugPanelOnlyToADeveloper) {
    // Answers are counted from 0, so `Answer(2)` belongs to the click and `Answer(-1)` to
    // `screen`. The refused click does not keep the last two commands from running.
    const std::string script = "bot level\nwait 2\nclick debugButton\nwait 1\nscreen\n";
    const Outcome player = RunPlaytest(script);
    EXPECT_EQ(player.exitCode, 1);
    EXPECT_FALSE(player.Answer(2)["ok"].AsBool());
    EXPECT_THAT(player.Answer(-1)["texts"].Items(), testing::Not(testing::Contains(Value("Debug"))));

    const Outcome developer = RunPlaytest(script, {.developer = true});
    EXPECT_EQ(developer.exitCode, 0) << developer.answers;
    EXPECT_THAT(developer.Answer(-1)["texts"].Items(), testing::Contains(Value("Debug")));
}

} // namespace
} // namespace playtest
