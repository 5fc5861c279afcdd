/*
 * Checks SaveGameZK3 from the outside: a test saves a Note, then looks for it through Load,
 * Exists, the listings or the raw bytes in the data folder. Behaviour is switched by the options
 * of a call, by the shared SaveGameZK3::Settings() and by the installed host, so a test that needs
 * a change makes it before its first save.
 */
#include "engine/host/DesktopHost.h"
#include "player/save/SaveGameZK3.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Note {
    std::string text;
    bool operator==(const Note&) const = default;
};
BOOST_DESCRIBE_STRUCT(Note, (), (text))

using SaveFacade = support::EngineTest;

TEST_F(SaveFacade, AnEncipheredRecordOpensOnlyWithItsPassword) {
    const Note note{"buried under the \"pier\" 码头"};
    SaveGameZK3::Settings().Encoder = std::make_shared<SaveGameAesEncoder>(100);
    for (const ESaveEncoding encoding : {ESaveEncoding::Utf8, ESaveEncoding::Utf16}) {
        SaveGameZK3::Save("Note", note, {.encode = true, .encoding = encoding});
        // A JSON record would show its opening brace in both encodings, because UTF-16 stores it
        // as the same byte 0x7B beside a zero.
        EXPECT_THAT(*engine::Files::Read(DataFolder() / "Note"), Not(HasSubstr("{")));
        EXPECT_EQ(SaveGameZK3::Load<Note>("Note", {.encode = true, .encoding = encoding}), note);
        // A wrong password gives an empty result, not an exception.
        EXPECT_EQ(SaveGameZK3::Load<Note>("Note", {.encode = true, .password = "x", .encoding = encoding}),
                  std::nullopt);
    }
    EXPECT_ANY_THROW(SaveGameZK3::Save("Note", note, {.encode = true, .password = ""}));
}

TEST_F(SaveFacade, AHostWithoutFilesKeepsRecordsInItsPreferences) {
    struct HostWithoutFiles : engine::DesktopHost {
        using DesktopHost::DesktopHost;
        bool HasFiles() const override { return false; }
    };
    // The new host gets the same data folder, so a record that still went to a file would be
    // caught by the check for A.
    engine::Host::Install(std::make_unique<HostWithoutFiles>(DataFolder()));
    SaveGameZK3::Save("A", Note{"码头"});
    SaveGameZK3::Save("B", Note{});
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "A"));
    EXPECT_EQ(SaveGameZK3::Load<Note>("A"), Note{"码头"});

    SaveGameZK3::Delete("A");
    EXPECT_FALSE(SaveGameZK3::Exists("A"));
    EXPECT_TRUE(SaveGameZK3::Exists("B"));
    SaveGameZK3::DeleteAll();
    EXPECT_FALSE(SaveGameZK3::Exists("B"));
}

TEST_F(SaveFacade, TellsTheCallbackAndThenTheSubscribers) {
    std::vector<std::string> heard;
    // Each handler owns its copy of who but refers to heard, so heard has to outlive the calls.
    const auto listener = [&](std::string who) {
        return [&heard, who](const SaveNotice& notice) { heard.push_back(who + notice.record["text"].AsText()); };
    };
    SaveGameZK3::Settings().OnSaved.Add(listener("saved "));
    SaveGameZK3::Settings().OnLoaded.Add(listener("loaded "));
    SaveGameZK3::Settings().SaveCallback = listener("save callback ");
    SaveGameZK3::Settings().LoadCallback = listener("load callback ");

    // No record exists yet: the default comes back and no handler runs, which is why heard ends
    // with four entries and none says "default".
    EXPECT_EQ(SaveGameZK3::Load("Note", Note{"default"}).text, "default");
    SaveGameZK3::Save("Note", Note{"A"});
    SaveGameZK3::Load<Note>("Note");
    EXPECT_THAT(heard, ElementsAre("save callback A", "saved A", "load callback A", "loaded A"));
}

TEST_F(SaveFacade, ListsAndDeletes) {
    SaveGameZK3::Save("Slots/A", Note{});
    // A full path inside the data folder names the same place as a relative one, so B lands beside
    // A.
    SaveGameZK3::Save((DataFolder() / "Slots/B").string(), Note{});
    EXPECT_THAT(SaveGameZK3::GetFiles("Slots"), ElementsAre(DataFolder() / "Slots/A", DataFolder() / "Slots/B"));
    EXPECT_THAT(SaveGameZK3::GetDirectories(), ElementsAre(DataFolder() / "Slots"));

    SaveGameZK3::Delete("Slots/A");
    EXPECT_FALSE(SaveGameZK3::Exists("Slots/A"));
    EXPECT_TRUE(SaveGameZK3::Exists("Slots/B"));
    SaveGameZK3::Clear();
    EXPECT_THAT(SaveGameZK3::GetFiles("Slots"), IsEmpty());
    EXPECT_THROW(SaveGameZK3::Save("", Note{}), std::invalid_argument);
    EXPECT_THROW(SaveGameZK3::Load<Note>(""), std::invalid_argument);
}

} // namespace
} // namespace game
