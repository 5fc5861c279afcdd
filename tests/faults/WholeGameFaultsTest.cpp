/*
 * Plays the whole game by script, with a temporary folder for each test, and judges it by its exit
 * code and the answers to its commands. The tests cover random play, saves with damaged numbers,
 * and a data folder that cannot be made.
 */
#include "Mutator.h"

#include "engine/core/Files.h"
#include "engine/formats/Json.h"
#include "player/save/SaveEncoding.h"
#include "support/PlaytestProgram.h"

#include <gmock/gmock.h>

namespace faults {
namespace {

using namespace playtest;
using testing::HasSubstr;

std::string Repeated(const std::string& lines, int times) {
    std::string script;
    while (times-- > 0)
        script += lines;
    return script;
}

// The last answer has to carry the count of errors, so each script given here ends with "bot
// level".
void ExpectFlawless(const std::string& script, int seed) {
    const Files::TemporaryFolder data;
    const Outcome outcome = RunPlaytest(script, {.dataFolder = data.Path(), .seed = seed});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.answers << outcome.complaints;
    EXPECT_EQ(outcome.Answer(-1)["errors"].AsInt(), 0) << *Files::Read(data.Path() / "Debug.log");
}

TEST(RandomPlayer, LeavesTheLevelPlayable) {
    ExpectFlawless("random 10\nbot level\nrandom 40\nbot level\n", 1);
}

TEST(LongRandomPlayer, LeavesTheCampaignPlayable) {
    ExpectFlawless(Repeated("random 40\nbot level\nbot level\n", 20), 2);
}

TEST(OddSave, NeverCrashesTheGame) {
    const Files::TemporaryFolder data;
    const std::filesystem::path file = data.Path() / "SaveData_1";
    // This run is there to leave a save behind, which is then decoded once and serves as the good
    // input for all mutants.
    ASSERT_EQ(RunPlaytest("bot level\n", {.dataFolder = data.Path()}).exitCode, 0);
    const Value good = ParseJson(game::DecodeSaveText(*Files::Read(file), game::ESaveEncoding::Utf8));

    Mutator mutator;
    for (int left = mutator.Count(3); left > 0; --left) {
        // Only numbers and truth values change, so the save keeps its structure and the damage
        // reaches the game's own logic.
        const std::string save = ToJson(mutator.Numbers(good));
        ASSERT_FALSE(Files::Replace(file, save));
        const Outcome outcome = RunPlaytest("wait 3\ntap 270 480\nwait 2\nstatus\n", {.dataFolder = data.Path()});
        ASSERT_EQ(outcome.exitCode, 0) << save << outcome.complaints;
        EXPECT_NE(outcome.Answer(-1)["level"].AsInt(), 0) << save;
    }
}

TEST(UnwritableDataFolder, TheGamePlaysOnAndSaysThatItCannotSave) {
    // Not even root can make a folder below a file.
    const Files::TemporaryFolder folder;
    ASSERT_FALSE(Files::Replace(folder.Path() / "file", ""));
    const Outcome outcome = RunPlaytest("bot level\nwait 4\nscreen\npause\nresume\nwait 0.5\nscreen\nbot level\n",
                                        {.dataFolder = folder.Path() / "file/data"});

    ASSERT_EQ(outcome.exitCode, 0) << outcome.answers << outcome.complaints;
    const std::string tip = "Your progress could not be saved!";
    // Answers count from 0 along the script: 2 is the first screen, and 6 the second, after the
    // pause and resume.
    EXPECT_THAT(ToJson(outcome.Answer(2)["texts"]), testing::Not(HasSubstr(tip)));
    EXPECT_THAT(ToJson(outcome.Answer(6)["texts"]), HasSubstr(tip));
    // The gold has to grow between the first and the last command, which shows that play went on
    // after the failed save.
    EXPECT_GT(outcome.Answer(-1)["gold"].AsInt(), outcome.Answer(0)["gold"].AsInt());
}

} // namespace
} // namespace faults
