/*
 * Reads, replaces and deletes files in the fixture's data folder, streams assets that the scripted
 * host pretends are packaged, and derives relative paths. A packaged test fills the host first,
 * since the streams take their contents from there. Both fixture names stand for one class and
 * merely group the tests.
 */
#include "data/wire/SaveAsset.h"
#include "foundation/files/AndroidAssetStream.h"
#include "foundation/files/PathEx.h"
#include "support/EngineTest.h"
#include "support/ScriptedHost.h"

namespace game {
namespace {

using std::filesystem::filesystem_error;
using Packaged = support::EngineTest;
using PlainFiles = support::EngineTest;

struct Score {
    int32_t points = 0;
};
BOOST_DESCRIBE_STRUCT(Score, (), (points))

TEST_F(Packaged, AssetsAreReachedThroughTheStreamingFolderOnly) {
    // The same name exists in both places with different contents, so the text read tells which
    // place was used.
    support::ScriptedHost::Install().packaged["a.txt"] = "packaged";
    ASSERT_FALSE(engine::Files::Replace(DataFolder() / "a.txt", "plain"));
    const std::string streaming = FileEx::streamingAssetsPath();

    EXPECT_EQ(FileEx::ReadToEnd(*FileEx::OpenRead(streaming + "/a.txt")), "packaged");
    EXPECT_EQ(FileEx::ReadToEnd(*FileEx::OpenRead(DataFolder() / "a.txt")), "plain");
    // These are a missing asset, a path that merely starts with the folder's characters, and a
    // directory.
    for (const std::string& path : {streaming + "/none.txt", streaming + "-a.txt", DataFolder().string()})
        EXPECT_THROW(FileEx::OpenRead(path), filesystem_error) << path;
}

TEST_F(Packaged, AStreamOnlyGoesForward) {
    support::ScriptedHost::Install().packaged = {{"a.png", "0123456789"}, {"a.txt", "0123456789"}};
    // The two assets hold the same ten bytes, yet the .txt refuses to tell its length and the .png
    // answers 10.
    EXPECT_THROW(AndroidAssetStream("a.txt").Length(), NotImplementedError);

    AndroidAssetStream stream("a.png");
    EXPECT_EQ(stream.Length(), 10);
    std::string buffer = ".....";
    // Two bytes land at offset 1, giving ".01..". The jump to 4, the get and the step of 1 then
    // lead to 6, and that digit fills the last place.
    EXPECT_EQ(stream.Read(buffer, 1, 2), 2u);
    EXPECT_EQ(stream.Seek(4, std::ios::beg), 4);
    EXPECT_EQ(stream.get(), '4');
    EXPECT_EQ(stream.Seek(1, std::ios::cur), 6);
    EXPECT_EQ(stream.Read(buffer, 4, 1), 1u);
    EXPECT_EQ(buffer, ".01.6");

    EXPECT_THROW(stream.Read(buffer, 4, 2), std::out_of_range);
    // The stream stands at 7 by now, so 6 lies behind it.
    EXPECT_THROW(stream.Seek(6, std::ios::beg), NotImplementedError);
    EXPECT_THROW(stream.Seek(0, std::ios::end), NotImplementedError);
    // A jump past the end stops at the length, 10, where a read yields 0 bytes and does not throw.
    EXPECT_EQ(stream.Seek(99, std::ios::cur), 10);
    EXPECT_EQ(stream.Read(buffer, 0, 5), 0u);
    EXPECT_EQ(stream.Position(), 10);
}

TEST_F(PlainFiles, AreReplacedWholeOrDeleted) {
    const std::filesystem::path file = DataFolder() / "file";
    ASSERT_FALSE(engine::Files::Replace(file, "what was there"));
    EXPECT_TRUE(FileEx::SetFileLength(file, 4));
    // The new length brings zero bytes and does not keep the first four characters, "what".
    EXPECT_EQ(engine::Files::Read(file), std::string(4, '\0'));
    EXPECT_TRUE(FileEx::SaveAsset(file, Score{5}));
    EXPECT_EQ(engine::Files::Read(file), "\x08\x05");
    EXPECT_EQ(FileEx::GetFileLength(file), 2u);

    // The failed call also removes the file, which is why asking for its length then throws.
    EXPECT_FALSE(FileEx::SetFileLength(file, -1));
    EXPECT_THROW(FileEx::GetFileLength(file), filesystem_error);
    EXPECT_FALSE(FileEx::SaveAsset(file / "below", Score{}));
}

// Names are compared whole and without regard to case, so b is no parent of bc; another drive
// gives back the full path.
TEST(RelativePath, LeadsFromTheBaseToTheFile) {
    for (const auto& [base, full, relative] :
         std::vector<std::array<const char*, 3>>{{R"(C:\a\b)", R"(C:\a\c\d.txt)", R"(..\c\d.txt)"},
                                                 {R"(C:\a\b)", R"(c:\A\b)", R"(.\)"},
                                                 {R"(C:\a\b\)", R"(C:\a\b\d.txt)", "d.txt"},
                                                 {R"(C:\a\b\c)", R"(C:\a)", R"(..\..\)"},
                                                 {R"(C:\a\b)", R"(C:\a\bc\d.txt)", R"(..\bc\d.txt)"},
                                                 {R"(C:\a)", R"(D:\a)", R"(D:\a)"},
                                                 {"/a/x/../b", "/a/b/d.txt", "d.txt"}})
        EXPECT_EQ(PathEx::GetRelativePath(base, full), relative) << base << " to " << full;
    EXPECT_THROW(PathEx::GetRelativePath(std::nullopt, "a"), std::invalid_argument);
}

} // namespace
} // namespace game
