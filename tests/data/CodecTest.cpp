/*
 * Checks the wire format byte by byte: encoding and decoding of single structs, tables read
 * through the serializer, and the numeric keys the serializer gives to types. Two small structs
 * stand for messages, while CONSTANT_DATA stands for table rows, which follow other rules about
 * zeros and unknown fields. Expected bytes are written out in hex, so a change in the format shows
 * up even where writer and reader still agree with each other.
 */
#include "data/wire/Codec.h"
#include "Bytes.h"
#include "data/Tables.h"
#include "data/VormiDataSerializer.h"
#include "net/messages/Unrouted.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fields are numbered 1, 2, 3 in the order of the description below. Field 1 is left out when it
// is zero, unlike the numbers of a table row.
struct Pet : wire::Extensible {
    uint32_t ID = 0;
    std::string Name;
    std::vector<uint32_t> Marks;

    static constexpr uint32_t kOmittedWhenZero[] = {1};
};
BOOST_DESCRIBE_STRUCT(Pet, (), (ID, Name, Marks))

struct Envelope : wire::Extensible {
    std::optional<Pet> Favourite;
    std::vector<Pet> Others;

    // One number for each described field, in the same order. With wire type 2, field 10001 has
    // the tag 10001 * 8 + 2 = 80010, which is 8A F1 04 as a varint.
    static constexpr uint32_t kFieldNumbers[] = {10001, 101067};
};
BOOST_DESCRIBE_STRUCT(Envelope, (), (Favourite, Others))

CONSTANT ReadTable(const std::string& bytes) {
    const VormiDataSerializer model;
    wire::Reader reader(bytes);
    // An empty value asks for a new object. The cast throws if the key led to another type.
    return std::any_cast<CONSTANT>(model.Deserialize(model.GetKeyImpl(typeid(CONSTANT)), {}, reader));
}

TEST(WireCodec, WritesNumbersAlwaysAndTextsThatExist) {
    const CONSTANT_DATA row{.ID = -1, .DESCRIPTION = "", .VALUE4 = {3, 7}, .VALUE5 = {1.5f}};
    const std::string bytes = wire::Encode(row);
    // The -1 is widened to 64 bits and takes ten bytes. NAME was never set and is missing, the
    // empty DESCRIPTION is written with length 0, and zeros in fields 4 and 5 are written too.
    // Lists repeat their tag for each value.
    EXPECT_EQ(bytes,
              Hex("08 FF FF FF FF FF FF FF FF FF 01  1A 00  20 00  2D 00 00 00 00  38 03 38 07  45 00 00 C0 3F"));

    const auto read = wire::Decode<CONSTANT_DATA>(bytes);
    EXPECT_EQ(read.ID, -1);
    EXPECT_FALSE(read.NAME.Exists());
    EXPECT_TRUE(read.DESCRIPTION.Exists());
}

TEST(WireCodec, LastValueWinsAndListsGrowPackedOrNot) {
    // Field 4 comes twice, and the later 6 replaces 5. Field 7 arrives as a single 1, a packed 2
    // and 3, and a single 4, all joined in order.
    const auto row = wire::Decode<CONSTANT_DATA>(Hex("38 01  20 05  3A 02 02 03  20 06  38 04  42 04 00 00 C0 3F"));
    EXPECT_EQ(row.VALUE1, 6);
    EXPECT_THAT(row.VALUE4, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(row.VALUE5, ElementsAre(1.5f));
}

// The unknown data is field 99 in each wire type: varint, four bytes, eight bytes, a counted run
// and a group. It stands before the known field, yet a message writes it back after its own
// fields.
TEST(WireCodec, RowsSkipUnknownFieldsAndMessagesKeepThem) {
    for (const char* unknown :
         {"98 06 81 01", "9D 06 01 02 03 04", "99 06 01 02 03 04 05 06 07 08", "9A 06 02 08 09", "9B 06 08 09 9C 06"}) {
        SCOPED_TRACE(unknown);
        const std::string bytes = Hex(unknown) + Hex("08 05");
        EXPECT_EQ(wire::Encode(wire::Decode<CONSTANT_DATA>(bytes)), wire::Encode(CONSTANT_DATA{.ID = 5}));
        EXPECT_EQ(wire::Encode(wire::Decode<Pet>(bytes)), Hex("08 05") + Hex(unknown));
    }
}

TEST(WireCodec, MessagesHaveTheirOwnNumbersAndMerge) {
    EXPECT_EQ(wire::Encode(Envelope{}), "");
    // A message that is present but empty still gets its tag and a length of 0, so it can be told
    // from one that is absent.
    EXPECT_EQ(wire::Encode(Envelope{.Favourite = Pet{}, .Others = {Pet{.ID = 2}}}),
              Hex("8A F1 04 00  DA AC 31 02 08 02"));

    // The same message arrives in two parts. The second adds a name and a mark but leaves the ID
    // of the first in place, so the parts are merged and not replaced.
    const auto merged = wire::Decode<Envelope>(Hex("8A F1 04 04 08 01 18 03  8A F1 04 05 12 01 41 18 07"));
    ASSERT_TRUE(merged.Favourite);
    EXPECT_EQ(merged.Favourite->ID, 1u);
    EXPECT_EQ(merged.Favourite->Name, "A");
    EXPECT_THAT(merged.Favourite->Marks, ElementsAre(3u, 7u));
}

// The huge length is 2^64 - 1, where adding it to a position would wrap round and look small. The
// last case opens a million groups, so a reader that calls itself for each one without a limit
// would run out of stack.
TEST(WireCodec, RefusesMalformedBytes) {
    const std::pair<const char*, std::string> cases[] = {
        {"no value", Hex("08")},
        {"cut varint", Hex("08 80")},
        {"endless varint", Hex("08 80 80 80 80 80 80 80 80 80 80 01")},
        {"cut float", Hex("2D 00 00")},
        {"cut packed float", Hex("42 03 00 00 00")},
        {"length past the end", Hex("12 05 41")},
        {"huge length", Hex("12 FF FF FF FF FF FF FF FF FF 01")},
        {"varint for a text", Hex("10 01")},
        {"text for a number", Hex("0A 00")},
        {"field 0", Hex("00 00")},
        {"wire type 7", Hex("9F 06")},
        {"stray end of group", Hex("9C 06")},
        {"groups nested without end", std::string(1'000'000, '\x4B')},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_THROW(wire::Decode<CONSTANT_DATA>(bytes), wire::Error) << name;
}

TEST(WireCodec, DamagedBytesEitherFailOrEncodeAgain) {
    const std::string good = wire::Encode(Envelope{.Favourite = Pet{.ID = 300, .Name = "Rex", .Marks = {1, 70000}},
                                                   .Others = {Pet{.Name = "Tom"}, Pet{}}});
    // A fixed seed gives the same damage in every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int i = 0; i < 20000; ++i) {
        std::string bytes = good;
        bytes[random() % bytes.size()] = static_cast<char>(random());
        std::string again;
        try {
            again = wire::Encode(wire::Decode<Envelope>(bytes));
        } catch (const wire::Error&) {
            // Only this error is an accepted refusal; any other exception ends the test as a
            // failure.
            continue;
        }
        // The damaged bytes may hold fields out of order or numbers longer than needed, so they
        // are not compared themselves. Once written by the encoder, the bytes must come back
        // unchanged.
        ASSERT_EQ(wire::Encode(wire::Decode<Envelope>(again)), again);
    }
}

// An entry without a key goes under 0, and its two row parts are merged. Key 10 is contained but
// has no row, so Find gives null and neither Count nor the loop includes it. Looking up 7 throws,
// because that is the ID inside a row and not a key.
TEST(TableFile, KeepsEntriesInOrderUnderTheirKeys) {
    const CONSTANT file = ReadTable(Hex("0A 06 08 1E 12 02 08 07"           // Key 30, with a row whose ID is 7.
                                        " 10 01"                            // No entry.
                                        " 0A 02 08 0A"                      // Key 10, no row.
                                        " 0A 08 12 02 38 01 12 02 38 02")); // No key, a row in two parts.
    EXPECT_EQ(file.Para.Entries().size(), 3u);
    EXPECT_EQ(file.Para.Count(), 2u) << "the key without a row counts no row";
    EXPECT_EQ(file.Para[30].ID, 7);
    EXPECT_TRUE(file.Para.Contains(10));
    EXPECT_EQ(file.Para.Find(10), nullptr);
    EXPECT_THAT(file.Para[0].VALUE4, ElementsAre(1, 2));
    EXPECT_THROW(file.Para[7], std::out_of_range);

    std::vector<int> ids;
    for (const CONSTANT_DATA& row : file.Para)
        ids.push_back(row.ID);
    EXPECT_THAT(ids, ElementsAre(7, 0));
    EXPECT_THAT(ReadTable("").Para.Entries(), IsEmpty());
}

/// The keys of a table's file, row and entry types.
struct TableKeys {
    std::string_view name;
    std::pair<std::type_index, int> file, row, entry;

    template <class Table>
    static TableKeys Of(int file, int row, int entry) {
        using Row = typename Table::Row;
        // The row type comes from the table and the entry type from the row, so a caller names
        // only the table and its three numbers.
        return {Table::kName, {typeid(Table), file}, {typeid(Row), row}, {typeid(TableEntry<Row>), entry}};
    }
};

// The keys are fixed numbers that follow the sorted type names, files and rows together and
// entries after them. This is why CONSTANT is 12 but its row 15: both types of
// CONSTANT_ASSETBUNDLE sort in between.
TEST(TypeModel, KeysFollowTheNames) {
    const TableKeys tables[] = {
        TableKeys::Of<ACHIEVEMENT>(0, 1, 146),
        TableKeys::Of<ACHIEVEMENT_TYPE>(2, 3, 147),
        TableKeys::Of<BIG_STOLEN_GOODS>(4, 5, 148),
        TableKeys::Of<BOSS>(6, 7, 149),
        TableKeys::Of<CAR>(8, 9, 150),
        TableKeys::Of<COMMON_LABEL>(10, 11, 151),
        TableKeys::Of<CONSTANT>(12, 15, 152),
        TableKeys::Of<CONSTANT_ASSETBUNDLE>(13, 14, 153),
        TableKeys::Of<CONSTANT_ICON>(16, 17, 154),
        TableKeys::Of<CONSTANT_TEXT>(18, 19, 155),
        TableKeys::Of<GAME_SYSTEM_INFO>(90, 91, 156),
        TableKeys::Of<ITEMS>(92, 93, 157),
        TableKeys::Of<ITEMS_TYPE>(94, 95, 158),
        TableKeys::Of<LEVEL>(96, 97, 159),
        TableKeys::Of<LEVEL_TAB_GOLD>(98, 99, 160),
        TableKeys::Of<LEVEL_TAB_ROBBER_COUNT>(100, 101, 161),
        TableKeys::Of<LEVEL_TAB_TRANSPORT_SPEED>(102, 103, 162),
        TableKeys::Of<PAY>(104, 105, 163),
        TableKeys::Of<PAY_STANDALONE>(106, 107, 164),
        TableKeys::Of<ROBBER>(108, 109, 165),
        TableKeys::Of<SHOP>(110, 111, 166),
        TableKeys::Of<SHOP_DIAMOND>(112, 113, 167),
        TableKeys::Of<SHOP_MONEY>(114, 115, 168),
        TableKeys::Of<SHOP_TYPE>(116, 117, 169),
        TableKeys::Of<SIGN_ACTIVITY>(118, 119, 170),
        TableKeys::Of<SKILL>(120, 121, 171),
        TableKeys::Of<STOLEN_GOODS>(122, 123, 172),
        TableKeys::Of<TEXT_CONST>(124, 125, 173),
        TableKeys::Of<Z_LANGUAGE_BOSS_DESCRIPTION>(126, 127, 174),
        TableKeys::Of<Z_LANGUAGE_CONSTANT_TEXT_VALUE3>(128, 129, 175),
        TableKeys::Of<Z_LANGUAGE_ITEMS_NAME>(130, 131, 176),
        TableKeys::Of<Z_LANGUAGE_LEVEL_NAME>(132, 133, 177),
        TableKeys::Of<Z_LANGUAGE_LEVEL_NEXT_LEVEL_TX>(134, 135, 178),
        TableKeys::Of<Z_LANGUAGE_SHOP_DIAMOND_DESCRIPTION>(136, 137, 179),
        TableKeys::Of<Z_LANGUAGE_SHOP_DIAMOND_NAME>(138, 139, 180),
        TableKeys::Of<Z_LANGUAGE_SHOP_MONEY_DESCRIPTION>(140, 141, 181),
        TableKeys::Of<Z_LANGUAGE_SHOP_MONEY_NAME>(142, 143, 182),
        TableKeys::Of<Z_LANGUAGE_TEXT_CONST_NAME>(144, 145, 183),
    };
    const VormiDataSerializer model;
    std::set<int> keys;
    for (const TableKeys& table : tables) {
        for (const auto& [type, key] : {table.file, table.row, table.entry}) {
            EXPECT_EQ(model.GetKeyImpl(type), key) << table.name;
            wire::Reader reader("");
            // Reading nothing gives an empty object of the type, which shows that the key leads
            // back to the type it came from.
            EXPECT_EQ(std::type_index(model.Deserialize(key, {}, reader).type()), type) << table.name << " " << key;
            keys.insert(key);
        }
    }
    // With 38 tables this makes 114 different keys, so no two types share one.
    EXPECT_EQ(keys.size(), 3 * std::size(tables));
    EXPECT_EQ(model.GetKeyImpl(typeid(csproto::CSBattleActor)), 20);
    EXPECT_EQ(model.GetKeyImpl(typeid(csproto::CSSkill)), 88);
    EXPECT_EQ(model.GetKeyImpl(typeid(csproto::SubType)), 89);
    // A type the model does not know has the key -1.
    EXPECT_EQ(model.GetKeyImpl(typeid(Pet)), -1);
}

TEST(TypeModel, IgnoresUnknownKeysAndRefusesSubtypes) {
    struct Derived : CONSTANT_DATA {};
    const VormiDataSerializer model;
    wire::Writer writer;
    wire::Reader reader("");
    // The known keys end at 183, so these lie just outside on either side. Nothing is written and
    // nothing comes back, without an error.
    for (const int key : {-1, 184}) {
        model.Serialize(key, CONSTANT_DATA{}, writer);
        EXPECT_FALSE(model.Deserialize(key, {}, reader).has_value());
    }
    // The type must match the key exactly, as a derived object would lose its own part without
    // notice.
    EXPECT_THROW(model.Serialize(15, Derived{}, writer), wire::Error);
    EXPECT_EQ(writer.Bytes(), "");
    // A value that is passed in is filled further, not started anew: with nothing to read, its ID
    // stays 4.
    EXPECT_EQ(std::any_cast<CONSTANT_DATA>(model.Deserialize(15, CONSTANT_DATA{.ID = 4}, reader)).ID, 4);
}

} // namespace
} // namespace game
