/*
 * Runs GameSaver and GameSaverStorage against real files. A test lays out the main and backup
 * files, loads them into the shared player, changes and saves it, then reads the files again.
 * LoadedGold goes through GameSaverStorage::Load and leaves the player in memory alone, so it
 * tells what a restart would find. FileFaults breaks a chosen file call to show what an
 * interrupted save leaves behind. GameSaver writes nothing until a load has succeeded, so tests
 * that expect a file call Load first.
 */
#include "FileFaults.h"
#include "PlayerTest.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "player/save/GameSaverConstant.h"
#include "player/save/GameSaverStorage.h"

#include <fmt/format.h>
#include <sys/wait.h>

namespace game {
namespace {

using FileFaults::EFault;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto kMain = "SaveData_1";
constexpr auto kBackup = "SaveData_1_BackUp";

// Doubled braces are literal braces for fmt. The gold is pasted in unquoted, so a caller can also
// pass text that is no valid count, such as NaN or a quoted "5".
std::string SaveWithGold(std::string_view gold) {
    return fmt::format(R"({{"m_bag":{{"m_items":[{{"m_id":2010001,"m_count":{}}}]}}}})", gold);
}

/// -1 for a new player.
double LoadedGold() {
    const Storage_Player save = GameSaverStorage::Load();
    return save.m_bag.m_items.empty() ? -1 : save.m_bag.m_items[0].m_count;
}

// Copies the settings and one table out of the resources mounted now, then mounts the copy, so
// every other table is gone. The reads must come before Mount. A failed ASSERT leaves only this
// helper, not the test that called it.
void MountOnlyTable(const std::string& table, const std::filesystem::path& assets) {
    for (const std::string& path : {std::string("settings"), "Data/" + table})
        ASSERT_FALSE(Files::Replace(assets / "resources" / path, Resources::ReadBytes(path).value()));
    Resources::Mount(assets);
}

class SaveStore : public PlayerTest {
protected:
    void Put(const char* name, std::string_view bytes) { ASSERT_FALSE(Files::Replace(DataFolder() / name, bytes)); }
    std::optional<std::string> Get(const char* name) { return Files::Read(DataFolder() / name); }

    void StartFrom(const std::map<const char*, std::string>& files) {
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
            if (entry.path().filename() != "Debug.log")
                std::filesystem::remove(entry);
        }
        for (const auto& [name, bytes] : files)
            Put(name, bytes);
    }

    /// False when the save made fewer calls than that. The player hears of a failure unless only the backup is hit.
    bool SaveAndFail(int callsBefore) {
        m_tips.clear();
        // Remembering the log's length keeps an earlier failure message from being counted for
        // this save.
        const size_t loggedBefore = Logged().size();
        FileFaults::Arm(EFault::Fail, callsBefore);
        GameSaver::Instance().Save();
        FileFaults::Disarm();
        const bool backupFailed = Logged().find("保存备份存档失败", loggedBefore) != std::string::npos;
        // A fault must be reported exactly once: 1 tip + 0 when the main file is hit, 0 tips + 1
        // when the backup is. Without a fault the sum must be 0.
        EXPECT_EQ(m_tips.size() + backupFailed, FileFaults::HasStruck());
        return FileFaults::HasStruck();
    }

    /// Likewise, but in a process of its own.
    bool SaveAndDie(int callsBefore) {
        // The child works on a copy of the memory but on the same files, so the parent's player is
        // unchanged while the disk shows what the child left. _exit ends the child without running
        // the test framework's cleanup.
        if (fork() == 0) {
            FileFaults::Arm(EFault::Die, callsBefore);
            GameSaver::Instance().Save();
            _exit(0);
        }
        int status = 0;
        wait(&status);
        // A child killed by a signal, as in a crash, fails here; only an exit code can say whether
        // the fault struck.
        EXPECT_TRUE(WIFEXITED(status));
        return WEXITSTATUS(status) == FileFaults::kDied;
    }
};

// Tries a fault at call 0, 1, 2 and so on, for each starting set of files and both kinds of fault,
// until a save finishes before the fault is reached. The player in memory holds 150 throughout
// while the files start at 50, so any other amount, such as -1, means lost progress.
TEST_F(SaveStore, AFaultAtAnyFileOperationLeavesTheOldProgressOrTheNew) {
    const std::string good = SaveWithGold("50");
    Put(kMain, good);
    GameSaver::Instance().Load();
    Bag().AddItem(EItemId::Gold, 100);

    // The map compares keys by address, not by text. Looking up kMain works because the entries
    // were made from the same pointer.
    const std::map<const char*, std::string> starts[] = {
        {{kMain, good}, {kBackup, good}}, {{kMain, good}}, {{kBackup, good}}, {{kMain, "{"}, {kBackup, good}}};
    for (const auto& start : starts) {
        for (const EFault fault : {EFault::Fail, EFault::Die}) {
            int calls = 0;
            for (;; ++calls) {
                SCOPED_TRACE(fmt::format("start {}, fault {}, call {}", &start - starts, int(fault), calls));
                StartFrom(start);
                // This also holds for the damaged main file, where the 50 comes from the backup.
                ASSERT_EQ(LoadedGold(), 50);
                if (!(fault == EFault::Die ? SaveAndDie(calls) : SaveAndFail(calls)))
                    break;
                ASSERT_THAT(LoadedGold(), AnyOf(50, 150));

                // Whatever the fault left behind, the next save goes through and keeps the file it could not read.
                GameSaver::Instance().Save();
                ASSERT_EQ(LoadedGold(), 150);
                if (start.contains(kMain) && start.at(kMain) == "{") {
                    ASSERT_EQ(Get("SaveData_1_Unreadable1"), "{");
                }
            }
            // The loop stops at the first index that did not strike, so 16 means that calls 0 to
            // 15 all did.
            EXPECT_GE(calls, 16) << "eight for each file";
            // The last round ran undisturbed, so both files must now hold the new progress.
            EXPECT_EQ(LoadedGold(), 150);
            EXPECT_EQ(Get(kMain), Get(kBackup));
        }
    }
}

// No test can cut the power, so this one holds the order that makes a cut harmless.
TEST_F(SaveStore, EachFileIsOnTheDiskBeforeItTakesItsPlace) {
    GameSaver::Instance().Load();
    // The fault is set too far away to strike; arming it serves only to record the calls.
    SaveAndFail(INT_MAX);
    std::vector<std::string> calls = FileFaults::Calls();
    std::erase_if(calls, [](const std::string& call) { return call.starts_with("open") || call.starts_with("close"); });
    // Syncing the folder makes the rename itself lasting. The main file completes all four steps
    // before the backup is begun, so one whole file exists at each moment.
    const std::string syncFolder = "fsync " + DataFolder().filename().string();
    EXPECT_THAT(calls, ElementsAre("write SaveData_1.tmp", "fsync SaveData_1.tmp", "rename SaveData_1", syncFolder,
                                   "write SaveData_1_BackUp.tmp", "fsync SaveData_1_BackUp.tmp",
                                   "rename SaveData_1_BackUp", syncFolder));
}

TEST_F(SaveStore, WritesExactlyTheFormatThatItReads) {
    // The text is compared byte for byte, including the byte order mark. The counts pin the number
    // format: whole values end in .0 up to 999999999999999.0, the exponent form starts at 1E+15,
    // and a long value keeps 15 digits, as in 1.23456789012346E+17.
    const std::string file =
        "\xEF\xBB\xBF"
        R"({"m_time":{"m_enterTimeStamp":0,"m_exitTimeStamp":0},)"
        R"("m_bag":{"m_items":[{"m_id":2010001,"m_count":150.0},{"m_id":7,"m_count":999999999999999.0},)"
        R"({"m_id":8,"m_count":1E+15},{"m_id":9,"m_count":1.23456789012346E+17}]},)"
        R"("m_levelMgr":{"m_levels":[{"m_chapterId":1020100,)"
        R"("m_gold":{"m_accumulativeGold":12.5,"m_collectionBootys":[],"m_collectionBigBootys":[4]},)"
        R"("m_isUnlock":true,"m_isNew":false,"m_collectionBootys":[3,1],"m_collectionPrecent":0.3333333}],)"
        R"("m_lastSelectLevel":1020100},"m_tab":{"m_tab1Id":1020103,"m_tab2Id":1030102,"m_tab3Id":1040104},)"
        R"("m_playerUseItem":{"m_carId":2030002},"m_playerUseBoss":{"m_bossId":2040001,"m_unlockBossId":5},)"
        R"("m_fever":{"m_openFeverFunc":true,"m_feverGuide":false},)"
        R"("m_guideManager":{"m_alreadyGuide":false,"m_unlockPolice":true},)"
        R"("m_debugData":{"m_openDebugFunc":false,"m_openBoss":true,"m_bossCarryCD":0.1,"m_openFever":true,)"
        R"("m_feverDuration":1.0,"m_feverFirstItem":false,"m_openDebugTransportSpeed":true,)"
        R"("m_robberTransportSpeed":0.0,"m_openDebugCarSpeed":false,"m_carSpeed_fullPeople":4.0,)"
        R"("m_carSpeed_noFullPeople":2.2}})";
    Put(kMain, file);
    const Storage_Player save = GameSaverStorage::Load();
    Player().LoadData(save);
    // Undo what entering the game adds.
    Player().m_time = {};
    Player().m_debugData.LoadData(save.m_debugData);
    Player().m_levelMgr.m_levels.remove_if([](const ObjLevel& level) { return level.m_chapterId != 1020100; });

    // With the folder emptied, both files compared below can only come from this save.
    StartFrom({});
    GameSaverStorage::Save(&Player());
    EXPECT_EQ(Get(kMain), file);
    EXPECT_EQ(Get(kBackup), file);
}

TEST_F(SaveStore, MissingKeysAndNullRecordsGetTheirDefaults) {
    // 7.0 passes for the integer 7, M_TAB2ID does not match m_tab2Id because case counts, and the
    // unknown key is ignored. A null level still takes its place in the list, giving three. None
    // of this is logged as an error.
    Put(kMain, R"({"m_tab":{"m_tab1Id":7.0,"M_TAB2ID":8},"m_fever":null,"new":[1],
                   "m_levelMgr":{"m_levels":[{"m_chapterId":5},null,{"m_gold":null}]}})");
    const Storage_Player save = GameSaverStorage::Load();
    EXPECT_EQ(save.m_tab.m_tab1Id, 7);
    EXPECT_EQ(save.m_tab.m_tab2Id, 0);
    EXPECT_TRUE(save.m_debugData.m_openBoss);
    EXPECT_EQ(save.m_levelMgr.m_levels.size(), 3u);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(SaveStore, FallsBackToTheBackup) {
    Put(kBackup, SaveWithGold("150"));
    EXPECT_EQ(LoadedGold(), 150);
    EXPECT_THAT(Logged(), HasSubstr("加载备份存档成功"));

    // One bad value rejects the whole file. Most of these hold no gold, so accepting one would
    // give -1 instead of the backup's 150. Among the numbers, 2147483648 is one above the largest
    // 32-bit int, 18446744073709551615 would turn into -1 if cut to 32 bits, and 1e39 is beyond a
    // float. The four raw bytes need their length given, since the first is a zero. The last entry
    // nests 500,000 deep, which would exhaust the stack of a parser that recurses without a limit.
    const std::string damaged[] = {"",
                                   "null",
                                   "[]",
                                   R"({"m_bag":)",
                                   std::string("\x00\xFF\x80\x01", 4),
                                   R"({"m_tab":7})",
                                   R"({"m_bag":{"m_items":{}}})",
                                   R"({"m_fever":{"m_feverGuide":1}})",
                                   R"({"m_tab":{"m_tab1Id":2147483648}})",
                                   R"({"m_tab":{"m_tab1Id":18446744073709551615}})",
                                   R"({"m_tab":{"m_tab1Id":1.5}})",
                                   R"({"m_debugData":{"m_bossCarryCD":1e39}})",
                                   SaveWithGold("1e999"),
                                   SaveWithGold("NaN"),
                                   SaveWithGold("\"5\""),
                                   R"({"m_bag":)" + std::string(500'000, '[') + std::string(500'000, ']') + "}"};
    for (const std::string& bytes : damaged) {
        Put(kMain, bytes);
        EXPECT_EQ(LoadedGold(), 150) << bytes.substr(0, 60);
    }
    // A folder under the main file's name exists but cannot be read as a file.
    std::filesystem::remove(DataFolder() / kMain);
    std::filesystem::create_directory(DataFolder() / kMain);
    EXPECT_EQ(LoadedGold(), 150);
}

TEST_F(SaveStore, KeepsFilesThatItCouldNotRead) {
    StartFrom({{kMain, "main"}, {kBackup, "backup"}, {"SaveData_1_Unreadable1", "older"}});
    GameSaver::Instance().Load();
    // The first save moves both unreadable files aside. Number 1 is taken by "older", so "main"
    // gets number 2. The second save finds readable files and sets nothing aside.
    GameSaver::Instance().Save();
    GameSaver::Instance().Save();
    EXPECT_EQ(Get("SaveData_1_Unreadable1"), "older");
    EXPECT_EQ(Get("SaveData_1_Unreadable2"), "main");
    EXPECT_EQ(Get("SaveData_1_Unreadable3"), std::nullopt);
    EXPECT_EQ(Get("SaveData_1_BackUp_Unreadable1"), "backup");
    EXPECT_NE(GameSaverStorage::Load().m_time.m_exitTimeStamp, 0);
}

TEST_F(SaveStore, OnlyNumbersThatReadBackAreSaved) {
    StartFrom({{kMain, SaveWithGold("50")}});
    GameSaver::Instance().Load();
    for (const double count : {HUGE_VAL, std::nan("")}) {
        m_tips.clear();
        Bag().m_items[0].Count = count;
        GameSaver::Instance().Save();
        EXPECT_THAT(m_tips, ElementsAre("保存主存档失败!!!!"));
        EXPECT_EQ(LoadedGold(), 50);
        // The backup is not written once the main file has failed.
        EXPECT_EQ(Get(kBackup), std::nullopt);
    }
    Bag().m_items[0].Count = std::numeric_limits<double>::max(); // Its first 15 digits round up to infinity.
    GameSaver::Instance().Save();
    // At 15 digits the value would be 1.79769313486232E+308, above the largest double,
    // 1.7976931348623157E+308, so it has to be written with more.
    EXPECT_GT(LoadedGold(), 1e308);
}

TEST_F(SaveStore, LoadingDeletesRetiredSaves) {
    GameSaverConstant::m_oldSaveDataName = {"Old"};
    StartFrom({{kMain, SaveWithGold("50")}, {"Old", ""}, {"Old_backup", ""}});
    // The retired file and its _backup partner are deleted by this load, so it must run before the
    // two checks.
    EXPECT_EQ(LoadedGold(), 50);
    EXPECT_EQ(Get("Old"), std::nullopt);
    EXPECT_EQ(Get("Old_backup"), std::nullopt);
}

TEST_F(SaveStore, SavesNothingBeforeALoadOrAfterOneThatFailed) {
    StartFrom({{kMain, SaveWithGold("50")}});
    GameSaver::Instance().Save();

    const Files::TemporaryFolder assets;
    MountOnlyTable("LEVEL", assets.Path());
    EXPECT_ANY_THROW(GameSaver::Instance().Load());
    GameSaver::Instance().Load();
    GameSaver::Instance().Save();
    // Equal bytes prove that no save wrote the file: one would have added the byte order mark and
    // the other records.
    EXPECT_EQ(Get(kMain), SaveWithGold("50"));
}

TEST_F(SaveStore, ALostLevelTableDoesNotWipeTheSavedLevels) {
    StartFrom({{kMain, SaveWithGold("50")}});
    const Files::TemporaryFolder assets;
    MountOnlyTable("CONSTANT", assets.Path());
    // Unlike the load with only LEVEL, this one does not throw, yet the save after it must still
    // leave the file alone.
    GameSaver::Instance().Load();
    GameSaver::Instance().Save();
    EXPECT_EQ(Get(kMain), SaveWithGold("50"));
}

TEST_F(SaveStore, SavesOnPauseAndQuitAndLoadsOnlyOnce) {
    StartFrom({{kMain, SaveWithGold("50")}});
    GameSaver::Instance().Load();
    Bag().AddItem(EItemId::Gold, 1);
    // A second load must not read the file again, or the gold would fall back from 51 to 50.
    GameSaver::Instance().Load();
    Engine::NotifyPause(true);
    EXPECT_EQ(LoadedGold(), 51);

    Bag().AddItem(EItemId::Gold, 1);
    // Resuming does not save: the file stays at 51 while memory holds 52, until Quit writes it.
    Engine::NotifyPause(false);
    EXPECT_EQ(LoadedGold(), 51);
    Engine::Quit();
    EXPECT_EQ(LoadedGold(), 52);
    EXPECT_THAT(m_tips, IsEmpty());
}

} // namespace
} // namespace game
