#include "HeapPeak.h"

#include "data/wire/Reader.h"
#include "data/wire/Writer.h"
#include "engine/formats/Nrbf.h"
#include "net/Packet.h"
#include "support/NrbfBytes.h"

#include <gtest/gtest.h>

#include <optional>

namespace faults {
namespace {

using namespace engine;

using support::nrbf::Bytes;
using support::nrbf::Stream;

/// `count` objects of a class with two numbers, listed in an array.
std::string Objects(int count) {
    std::string records = Bytes('\x10', 1, count, '\x05', 2, "Row", 2, "a", "b", '\0', '\0', '\x08', '\x08', 0, 7, 8);
    for (int id = 3; id <= count + 1; ++id)
        records += Bytes('\x01', id, 2, id, -id);
    return Stream(records);
}

/// Refers to one array of numbers `count` times, which unfolds to as many copies.
std::string Copies(int count) {
    std::string records = Bytes('\x10', 1, count, '\x0F', 2, 1000, '\x08', std::string(4000, '\x01'));
    for (int left = count - 1; left > 0; --left)
        records += Bytes('\x09', 2);
    return Stream(records);
}

/// Arrays of two references to the next, `levels` deep, the last two to one text: it unfolds to 2^`levels` copies.
std::string SharedTexts(int levels, const char* text) {
    std::string records;
    for (int id = 1; id <= levels; ++id)
        records += Bytes('\x10', id, 2, '\x09', id + 1, '\x09', id + 1);
    return Stream(records + Bytes('\x06', levels + 1, text));
}

/// `count` objects of a class of `members` members, each named by `letters` letters and holding null.
std::string LongMemberNames(int count, int members, int letters) {
    std::string records = Bytes('\x10', 1, count, '\x05', 2, "Row", members);
    for (int member = 0; member < members; ++member)
        records += Bytes(static_cast<char>(letters)) + fmt::format("{:0>{}}", member, letters);
    records += std::string(members, '\x02') + Bytes(7, '\x0D', static_cast<uint8_t>(members));
    for (int id = 3; id <= count + 1; ++id)
        records += Bytes('\x01', id, 2, '\x0D', static_cast<uint8_t>(members));
    return Stream(records);
}

/// `count` Booleans in an array.
std::string Booleans(int count) {
    return Stream(Bytes('\x0F', 1, count, '\x01', std::string(count, '\x01')));
}

/// Whatever a stream holds, reading it never takes more than a few times its size: it is refused first. A plain array
/// of bytes, each of which unfolds to a whole value, is read while it is not too long. The heap counts whole blocks,
/// so a text longer than fits in place costs more than its letters, and a short list more than its items.
TEST(HeapBounds, AnObjectStreamMakesNoMoreThanAFewTimesItsSize) {
    constexpr size_t kMany = 100'000;
    const std::pair<std::string, std::optional<size_t>> cases[] = {
        {Booleans(1 << 16), 1 << 16},
        {Booleans(1 << 20), std::nullopt},
        {Objects(kMany), kMany},
        {Copies(kMany), std::nullopt},
        {SharedTexts(15, "abcdefghijklmnopqrstuvwx"), std::nullopt},
        {LongMemberNames(300, 255, 40), std::nullopt},
    };
    for (const auto& [stream, size] : cases) {
        const HeapPeak peak;
        std::optional<size_t> read;
        try {
            read = ReadNrbf(stream).Size();
        } catch (const ContentError& error) {
            EXPECT_STREQ(error.what(), "bad object stream: it holds far more than its size can account for");
        }
        EXPECT_EQ(read, size) << stream.size();
        EXPECT_LE(peak.Bytes(), (8 << 20) + 64 * stream.size()) << stream.size();
    }
}

/// The answer to a login, as long as a packet may be, of characters that are all empty: two bytes each, each of which
/// unfolds to a whole record.
std::string EmptyCharacters() {
    constexpr size_t kEnvelopes = 10;
    game::wire::Writer player;
    for (size_t count = 0; count < (game::MaxPacketSize - game::CSMsgHead::kSize - kEnvelopes) / 2; ++count)
        player.WriteBytes(3, "");
    game::wire::Writer login;
    login.WriteBytes(2, player.Bytes());
    game::wire::Writer body;
    body.WriteBytes(10004, login.Bytes());
    return body.Bytes();
}

/// The answer to a login of a player with many characters, each with things, pets and records of what was bought.
std::string ManyCharacters() {
    csproto::CSGamePlayer player{.ID = "player-1", .Name = "Ann"};
    for (uint32_t id = 1; id <= 200; ++id) {
        player.Chars.push_back({.ID = id,
                                .Name = "Character",
                                .Level = id,
                                .Items = std::vector(20, csproto::CSGameItem{.ID = id, .Count = 3}),
                                .Pets = std::vector(3, csproto::CSGamePet{.ID = id, .Decorations = {1, 2, 3}}),
                                .BuyRecords = {{.ID = id, .Count = 1, .Rmb = 6, .Time = 1'700'000'000}}});
    }
    return csproto::Encode(csproto::CSMsgResBody{.AccLogin = csproto::CSResAccountLogin{.Player = std::move(player)}});
}

/// A message from the game server takes at most its allowance, and twice that while its lists grow.
TEST(HeapBounds, AServersMessageTakesNoMoreThanItsAllowance) {
    const std::pair<std::string, bool> cases[] = {{EmptyCharacters(), false}, {ManyCharacters(), true}};
    for (const auto& [body, decodes] : cases) {
        ASSERT_LE(body.size() + game::CSMsgHead::kSize, game::MaxPacketSize);
        const HeapPeak peak;
        std::optional<size_t> characters;
        try {
            characters = csproto::DecodeResBody(body).AccLogin->Player->Chars.size();
        } catch (const game::wire::Error& error) {
            EXPECT_STREQ(error.what(), "it holds far more than its size can account for");
        }
        EXPECT_EQ(characters.has_value(), decodes) << body.size();
        const size_t allowance = csproto::kDecodingAllowance + csproto::kDecodingAllowancePerByte * body.size();
        EXPECT_LE(peak.Bytes(), 2 * allowance) << body.size();
    }
}

} // namespace
} // namespace faults
