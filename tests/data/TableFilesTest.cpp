/*
 * Checks the table format against protoc in both directions, then how loading copes with damaged,
 * absent and partly filled tables. The fixture takes the baked bytes of one table before it sets
 * up assets that hold none. Tests then hand those bytes to protoc, or install files of their own
 * and read them through the dictionaries. It is the lookup, not the installing, that reports a bad
 * table, so log counts are compared after reading.
 */
#include "Bytes.h"
#include "data/DataInit.h"
#include "data/Lookups.h"
#include "engine/assets/Resources.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Proto2 records whether an optional field was set, which lets an empty VALUE3 differ from an
// absent one. It writes repeated numbers unpacked unless told otherwise, hence the explicit
// option.
constexpr std::string_view kSchema = R"(syntax = "proto2";
message Row {
    optional int32 ID = 1; optional string NAME = 2; optional string DESCRIPTION = 3; optional int32 VALUE1 = 4;
    optional float VALUE2 = 5; optional string VALUE3 = 6;
    repeated int32 VALUE4 = 7 [packed = true]; repeated float VALUE5 = 8 [packed = true];
}
message Entry { optional int32 key = 1; optional Row row = 2; }
message Table { repeated Entry Para = 1; })";

/// The game, with assets that hold no table until a test puts one there.
class TableFiles : public support::EngineTest {
protected:
    void Install(const std::map<std::string, std::string>& tables) {
        for (const auto& [name, bytes] : tables)
            ASSERT_FALSE(Files::Replace(m_content.Assets() / "resources/Data" / name, bytes));
        Resources::Mount(m_content.Assets());
    }

    // Works inside the data folder so that schema, input and output go by bare names. The checks
    // are EXPECT because ASSERT needs a void function; after a failure the caller still gets a
    // string, empty if the output can not be read.
    std::string Protoc(std::string_view arguments, std::string_view input) {
        EXPECT_FALSE(Files::Replace(DataFolder() / "table.proto", kSchema));
        EXPECT_FALSE(Files::Replace(DataFolder() / "in", input));
        EXPECT_EQ(std::system(fmt::format("cd '{}' && protoc {} <in >out", DataFolder().string(), arguments).c_str()),
                  0);
        return Files::Read(DataFolder() / "out").value_or("");
    }

    // Members are initialised in order of declaration, so this is read before m_content brings in
    // assets without tables. Swapping the two would leave no table to read.
    const std::string m_bakedConstants = Resources::ReadBytes("Data/CONSTANT").value();
    const support::BakedContent m_content{{}};
};

TEST_F(TableFiles, ProtocDecodesWhatTheBakerWrote) {
    const std::string text = Protoc("--decode=Table table.proto", m_bakedConstants);
    EXPECT_THAT(text, HasSubstr("key: 8002\n  row {\n    ID: 8002\n"));
    EXPECT_THAT(text, testing::ContainsRegex("VALUE5: [0-9.]+\n    VALUE5: [0-9.]+\n"));
    EXPECT_THAT(text, Not(testing::ContainsRegex("\n *[0-9]+[: ]"))) << "a field that the schema lacks";
}

TEST_F(TableFiles, TheGameReadsWhatProtocWrote) {
    // Key 30 stands before key 10 to show that iteration follows the file and does not sort by
    // key.
    Install({{"CONSTANT", Protoc("--encode=Table table.proto", R"(
        Para { key: 30 row { ID: 30 NAME: "海" VALUE1: -5 VALUE2: 0.25 VALUE4: [1, -2, 300] VALUE5: [1.5, 2] } }
        Para { key: 10 row { ID: 10 VALUE3: "" } })")}});
    const CONSTANT_DATA& first = *DICT_CONSTANT::Para().begin();
    EXPECT_EQ(first.NAME, "海");
    EXPECT_EQ(first.VALUE1, -5);
    EXPECT_EQ(first.VALUE2, 0.25f);
    EXPECT_THAT(first.VALUE4, ElementsAre(1, -2, 300));
    EXPECT_THAT(first.VALUE5, ElementsAre(1.5f, 2.f));
    EXPECT_FALSE(first.VALUE3.Exists());
    EXPECT_TRUE(DICT_CONSTANT::Para()[10].VALUE3.Exists());
}

TEST_F(TableFiles, ATableThatFailsIsEmptyAndLoggedOnce) {
    Install({{"CAR", Hex("0A 04 08 01 12 00  0A 04 08 01 12 00")}, {"ROBBER", ""}});
    EXPECT_EQ(DICT_ROBBER::Para().Count(), 0u);
    EXPECT_EQ(Log::ErrorCount(), 0);

    // The first pass logs three errors for the two tables together; the second must add none.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(DICT_CAR::Para().Count(), 0u);
        EXPECT_EQ(DICT_BOSS::Para().Count(), 0u);
        EXPECT_EQ(Log::ErrorCount(), 3);
    }
    EXPECT_THAT(Logged(), HasSubstr("can not Deserialize file CAR two entries have the key 1"));
    EXPECT_THAT(Logged(), HasSubstr("table BOSS"));
}

TEST_F(TableFiles, LanguageTablesLoadPastABrokenOne) {
    Install({{"Z_LANGUAGE_BOSS_DESCRIPTION", Hex("0A 7F")},
             {"Z_LANGUAGE_TEXT_CONST_NAME", Hex("0A 0A 08 09 12 06 12 01 41 22 01 42  0A 02 08 0A")}});
    DataInit::Init();
    const std::vector<LanguageTable> tables = DataInit::GetLanguageTables();
    ASSERT_EQ(tables.size(), 10u);
    EXPECT_TRUE(std::ranges::is_sorted(tables, {}, &LanguageTable::name));
    EXPECT_TRUE(tables.front().entries.empty());
    EXPECT_EQ(tables.back().name, "DICT_Z_LANGUAGE_TEXT_CONST_NAME");

    const std::vector<LanguageEntry>& entries = tables.back().entries;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Key, 10);
    EXPECT_EQ(entries[1].Value, nullptr) << "a key without a row";
    ASSERT_EQ(entries[0].Key, 9);
    const LanguageRow& row = *entries[0].Value;
    // Compares addresses: the entry points at the dictionary's own row, not at a copy.
    EXPECT_EQ(&row, &DICT_Z_LANGUAGE_TEXT_CONST_NAME::Para()[9]);
    EXPECT_EQ(DataInit::GetLanguageColumn(row, "SIMPLIFIED_CHINESE"), "B");
    for (const char* none : {"ENGLISH", "JAPANESE", "ID"})
        EXPECT_EQ(DataInit::GetLanguageColumn(row, none), std::nullopt) << none;
}

} // namespace
} // namespace game
