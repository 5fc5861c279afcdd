/*
 * Sends messages through the static Debugger and compares what arrives in the log file, the
 * history, the callback and the console's list. The file is the strictest of these: it drops
 * messages below the switch, thins out repeats and stops at a size limit, while the history keeps
 * the latest messages with their repeats. Some tests also take away the file, shut the Debugger
 * down or write from several threads.
 */
#include "foundation/logging/Debugger.h"

#include "foundation/logging/CmdLogger.h"
#include "foundation/logging/FileLogger.h"
#include "support/EngineTest.h"

#include <fstream>
#include <regex>
#include <thread>

namespace game {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class DebuggerTest : public support::EngineTest {
protected:
    // A file that cannot be read counts as empty.
    std::string LogFile() const { return Files::Read(DataFolder() / "Debug.log").value_or(""); }
};

std::string History() {
    std::string history;
    Debugger::GetHistory(history);
    return history;
}

TEST_F(DebuggerTest, ReplacesTheLastRunsFileWithStampedLinesThatPassTheirSwitch) {
    std::ofstream(DataFolder() / "Debug.log") << "the last run";
    // The switch is still off, so these three leave nothing, while LogDebug below is written
    // regardless of it.
    Debugger::Log("dropped");
    Debugger::LogWarning("dropped {0}", 1);
    Debugger::LogWithTime("dropped", ELogType::Assert);
    Debugger::LogDebug("gold {0}", 5);
    Debugger::logSwitch = true;
    // A message without arguments is not formatted, so its {0} stays.
    Debugger::Log("as it stands {0}");
    Log::Info("from the engine");

    // The time differs from run to run, so each stamp becomes an "@", which still shows which
    // lines had one. The engine's own line has none.
    const std::string unstamped = std::regex_replace(LogFile(), std::regex(R"(\[\d\d:\d\d:\d\d\.\d{3}\]: )"), "@");
    EXPECT_EQ(unstamped, "\xEF\xBB\xBF@gold 5\n@as it stands {0}\nfrom the engine\n");
}

TEST_F(DebuggerTest, FollowsAllButPlainMessagesWithTheirStack) {
    std::vector<std::string> stacks;
    Debugger::SetOnLogCallBack([&](const auto&, const std::string& stack, auto) { stacks.push_back(stack); });
    // The callback receives the stack of a plain message, but the file does not.
    Debugger::LogCallBack("plain", "unseen", ELogType::Log);
    Debugger::SetThreadStack("worker");
    // An error that begins with a small "java" gets the stack set for the thread instead of its
    // own; with a capital J, as below, it keeps its own.
    Debugger::LogCallBack("java failed", "replaced", ELogType::Error);
    EXPECT_FALSE(ConsoleMgr::IsOpen());
    Debugger::LogCallBack("Java failed", "own", ELogType::Exception);
    // The callback refers to the local list, so it has to go before the test ends.
    Debugger::SetOnLogCallBack({});

    EXPECT_TRUE(ConsoleMgr::IsOpen());
    EXPECT_THAT(LogFile(), EndsWith("plain\njava failed\nworker\nJava failed\nown\n"));
    EXPECT_THAT(stacks, testing::ElementsAre("unseen", "worker", "own"));
}

TEST_F(DebuggerTest, WritesARepeatedErrorOnceWithItsStackAndThenCountsItAtEachPowerOfTwo) {
    for (int i = 0; i < 1000; ++i) {
        // The stamp inside the text changes with each message, so the repeats are only recognized
        // if it is left out of the comparison.
        Debugger::LogCallBack(Format("[12:{0:d2}:{1:d2}.000]: broken", i / 60, i % 60), "where", ELogType::Error);
        Debugger::LogCallBack("elsewhere", "there", ELogType::Warning);
    }
    Debugger::LogCallBack("broken", "where else", ELogType::Error);

    const std::string file = LogFile();
    // Each of the two kinds takes 2 lines in full, with its stack, and 9 counted ones at 2, 4, ...
    // 512. The last "broken" comes with another stack, so it is a new kind and adds 2 more.
    EXPECT_EQ(std::ranges::count(file, '\n'), 2 * (2 + 9) + 2);
    EXPECT_THAT(
        file, HasSubstr("]: broken\nwhere\nelsewhere\nthere\n[12:00:01.000]: broken (2 lines of this kind so far)\n"));
    EXPECT_THAT(file,
                HasSubstr("]: broken (512 lines of this kind so far)\nelsewhere (512 lines of this kind so far)\n"));
    EXPECT_THAT(file, EndsWith("\nbroken\nwhere else\n"));
    // The history is not thinned out: it ends with the last repeats, which the file left out.
    EXPECT_THAT(History(),
                EndsWith("\n[12:16:38.000]: broken\nelsewhere\n[12:16:39.000]: broken\nelsewhere\nbroken\n"));
}

/// Lines of the file that hold `text`.
int LinesWith(const std::string& file, std::string_view text) {
    std::istringstream lines(file);
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        count += line.find(text) != std::string::npos;
    return count;
}

TEST_F(DebuggerTest, CountsTheRepeatsOfAFormatWhateverIsFilledInAndTellsItsPlacesApart) {
    for (int id = 0; id < 1000; ++id) {
        Debugger::SetThreadStack(id % 2 == 0 ? "here" : "there");
        Debugger::LogError("cmdid = {0}", id);
    }
    Debugger::LogError("cmdid = {0}, too", 7);

    const std::string file = LogFile();
    // Each place once in full and then at 2, 4, ... 256 of its 500 lines.
    EXPECT_EQ(LinesWith(file, "]: cmdid = "), 2 * 9 + 1);
    EXPECT_THAT(file, HasSubstr("]: cmdid = 0\nhere\n"));
    EXPECT_THAT(file, HasSubstr("]: cmdid = 1\nthere\n"));
    // The even numbers come from "here", so its 256th message has the number 2 * 255 = 510.
    EXPECT_THAT(file, HasSubstr("]: cmdid = 510 (256 lines of this kind so far)\n"));
    EXPECT_THAT(file, HasSubstr("]: cmdid = 7, too\n"));
}

TEST_F(DebuggerTest, ForgetsTheKindThatHasGoneLongestWithoutComingAndGoesOnCounting) {
    constexpr int kOthers = 10'000;
    for (int i = 0; i < kOthers; ++i) {
        Debugger::LogCallBack(Format("other {0}", i), "", ELogType::Warning);
        // Coming between all the others keeps this kind recent, so its count survives while older
        // kinds are forgotten.
        Debugger::LogCallBack("again", "where", ELogType::Error);
    }
    // A kind that first comes after so many others still has to be remembered and counted.
    for (int i = 0; i < 100; ++i)
        Debugger::LogCallBack("late", "where", ELogType::Error);
    Debugger::LogCallBack("other 0", "", ELogType::Warning);

    const std::string file = LogFile();
    EXPECT_EQ(LinesWith(file, "again"), 14) << "at 1, 2, 4, ... 8192";
    EXPECT_EQ(LinesWith(file, "late"), 7) << "at 1, 2, 4, ... 64";
    EXPECT_THAT(file, EndsWith("\nother 0\n\n")) << "forgotten, and so written in full again";
}

TEST_F(DebuggerTest, KeepsTheBeginningOfALogThatOutgrowsItsBoundAndSaysHowMuchWasLeftOut) {
    const std::string line(1000, 'x');
    constexpr int kLines = 10'000;
    for (int i = 0; i < kLines; ++i)
        Debugger::LogCallBack(Format("{0:d5} {1}", i, line), "", ELogType::Log);

    const std::string file = LogFile();
    EXPECT_LE(file.size(), FileLogger::kLimit + 100);
    // A line takes 1007 bytes: five digits, a blank, the 1000 letters and the line break. Numbers
    // start at 0, so the last line kept is kept - 1. All lines together come to 10,070,000 bytes,
    // and the limit has to stay below that for the notice to appear.
    const size_t kept = FileLogger::kLimit / (line.size() + 7);
    EXPECT_THAT(file, HasSubstr(Format("\n{0:d5} x", kept - 1)));
    EXPECT_THAT(file, EndsWith(Format("x\nDebug.log is full: {0} more lines ({1} bytes) were left out.\n",
                                      kLines - kept, (kLines - kept) * (line.size() + 7))));
}

TEST_F(DebuggerTest, HandsWhatWaitedForTheConsoleOnWithTheNextMessage) {
    CmdLogger::logList().push_back({ELogType::Warning, "waited"});
    CmdLogger::logList().push_back({ELogType::Assert, "waited too"});
    // The next message takes the waiting ones along, so the list ends up empty.
    CmdLogger::CmdException(std::runtime_error("failed"));
    EXPECT_THAT(CmdLogger::logList(), testing::IsEmpty());
}

TEST_F(DebuggerTest, RemembersTheLastSixteenMessages) {
    // One message more than the history holds, so the first is pushed out and it begins with 2.
    for (int i = 1; i <= 17; ++i)
        Debugger::LogCallBack(std::to_string(i), "", ELogType::Log);
    EXPECT_THAT(History(), StartsWith("2\n3\n"));
    EXPECT_THAT(History(), EndsWith("\n17\n"));
}

TEST_F(DebuggerTest, KeepsLinesWholeAcrossThreads) {
    const std::string line(200, 'x');
    {
        const auto write = [&] {
            for (int i = 0; i < 500; ++i)
                Debugger::LogCallBack(line, "", ELogType::Log);
        };
        // The threads join at the end of this block, so all their lines are written before the
        // file is read.
        const std::jthread threads[]{std::jthread(write), std::jthread(write), std::jthread(write),
                                     std::jthread(write)};
    }
    // Skips the three bytes of the byte order mark, which would spoil the comparison of the first
    // line.
    std::istringstream file(LogFile().substr(3));
    int whole = 0;
    for (std::string read; std::getline(file, read);)
        whole += read == line;
    EXPECT_EQ(whole, 2000);
}

TEST_F(DebuggerTest, GoesOnWithoutAFileThatCanBeWritten) {
    // A folder of that name keeps the log file from being opened.
    std::filesystem::create_directory(DataFolder() / "Debug.log");
    Debugger::LogError("nowhere to go");
    EXPECT_THAT(History(), HasSubstr("nowhere to go"));
}

TEST_F(DebuggerTest, LeavesTheFileClosedAfterShuttingDown) {
    Debugger::LogDebug("before");
    Debugger::ShutDown();
    Debugger::LogDebug("unheard");
    // Starting again brings the history back but not the file, which still ends with "before".
    // What was logged in between is lost to both.
    Debugger::Start();
    Debugger::LogDebug("after");
    EXPECT_THAT(LogFile(), EndsWith("before\n"));
    EXPECT_THAT(History(), testing::AllOf(Not(HasSubstr("unheard")), EndsWith("after\n")));
}

} // namespace
} // namespace game
