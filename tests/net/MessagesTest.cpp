/*
 * Pins the bytes that messages and packets take on the wire, mostly against hex literals, so that
 * a change of layout shows up as a difference of bytes. The first tests drive the numbered
 * serializer model and the message encoders without any packet around them. The Packets tests put
 * the twelve-byte head in front of a plain or enciphered body and follow broken bodies into the
 * error log. One more test covers address marks and the MD5 helper.
 */
#include "data/Bytes.h"
#include "data/VormiDataSerializer.h"
#include "data/wire/Codec.h"
#include "foundation/logging/Debugger.h"
#include "net/Network.h"
#include "net/Packet.h"
#include "net/messages/CSProtoExtension.h"
#include "net/messages/MessageTypes.h"
#include "net/messages/Unrouted.h"
#include "support/EngineTest.h"
#include "support/ServerSchema.h"

namespace game {
namespace {

using namespace csproto;

TEST(Messages, EveryTypeReadsAndWritesTheBytesOfProtoc) {
    support::ServerSchema schema;
    ASSERT_EQ(schema.Size(), 69u);
    const VormiDataSerializer model;
    const std::vector<KnownType> types = MessageTypes();
    ASSERT_TRUE(std::ranges::is_sorted(types, {}, &KnownType::name));
    // A field that a record had lost would be kept as unknown, and so come back after this one.
    const std::string unknown = Hex("F8 07 2A");
    // Keys 20 to 88 number the types in name order: key 20 is types[0] and key 88 is types[68]. A
    // type added in the middle would shift the keys of those after it.
    for (int key = 20; key <= 88; ++key) {
        const KnownType& type = types[key - 20];
        SCOPED_TRACE(type.name);
        EXPECT_EQ(model.GetKeyImpl(type.type), key);
        const std::string bytes = schema.EncodeFull(std::string(type.name));
        // F8 07 is the tag of field 127 as a varint, and 2A is its value, 42. It goes in first and
        // has to come out last, because unknown fields are written after the known ones.
        const std::string input = unknown + bytes;
        wire::Reader reader(input);
        wire::Writer writer;
        model.Serialize(key, model.Deserialize(key, {}, reader), writer);
        EXPECT_EQ(writer.Bytes(), bytes + unknown);
    }
}

TEST(Messages, FieldsAreWrittenByTheirPresenceRules) {
    // Defense set to an empty string still gives 1A 00, field 3 with length 0, while left unset it
    // gives nothing. Other fields differ: the two empty strings of CSReqBindAccount give one field
    // between them, and an untouched CSResAccountLogin still writes fields 1 and 3 as zeros. The
    // tag 8A F1 04 is field 10001, the same number as the command id of Hello.
    const std::pair<std::string, const char*> cases[] = {
        {Encode(CSMsgReqBody{.Hello = CSReqHello{}}), "8A F1 04 02 08 00"},
        {Encode(CSMsgReqBody{.AccLogout = CSReqAccountLogout{}}), "AA F7 04 00"},
        {wire::Encode(CSReqStartAttack{}), ""},
        {wire::Encode(CSReqStartAttack{.ReqID = 5, .Defense = ""}), "08 05 1A 00"},
        {wire::Encode(CSReqBindAccount{.NewU8ID = "", .Extension = ""}), "0A 00"},
        {wire::Encode(CSNotifyDataChange{}), ""},
        {wire::Encode(CSResAccountLogin{}), "08 00 18 00"},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(bytes, Hex(expected));
}

TEST(Messages, SubTypeTakesItsFiveValuesOnly) {
    const VormiDataSerializer model;
    ASSERT_EQ(model.GetKeyImpl(typeid(SubType)), 89);
    wire::Writer writer;
    model.Serialize(89, SubType::INT8, writer);
    EXPECT_EQ(writer.Bytes(), Hex("08 05"));
    EXPECT_THROW(model.Serialize(89, SubType{}, writer), wire::Error);

    // An enum is read from behind its tag, so NextField has to consume the 08 first. UINT8 is
    // passed in as the value so far, and the result has to come from the bytes instead.
    const auto read = [&](const std::string& bytes) {
        wire::Reader reader(bytes);
        reader.NextField();
        return std::any_cast<SubType>(model.Deserialize(89, SubType::UINT8, reader));
    };
    EXPECT_EQ(read(Hex("08 01")), SubType::NONE);
    // 0 and 6 lie just outside the range of 1 to 5. The last one is the varint 2^32 + 1, which
    // would pass for NONE if it were cut to 32 bits before the check.
    for (const char* bytes : {"08 00", "08 06", "08 81 80 80 80 10"})
        EXPECT_THROW(read(Hex(bytes)), wire::Error) << bytes;
}

TEST(Messages, ATypeGivesItsCommandId) {
    CSMsgReqBody body{.Pay = CSReqPay{.ProductPrice = 6}};
    const std::string before = Encode(body);
    // A type without a command id gives -1 and leaves the body as it was. CSReqPay gives its id
    // and also puts a fresh message into the body, so the price of 6 is back to 0.
    EXPECT_EQ(CSProtoExtension::Construct<CSResHello>(body), -1);
    EXPECT_EQ(Encode(body), before);
    EXPECT_EQ(CSProtoExtension::Construct<CSReqPay>(body), 10105);
    EXPECT_EQ(body.Pay->ProductPrice, 0);

    EXPECT_EQ(CSProtoExtension::GetProtocolID<CSResPay>(), 10106);
    EXPECT_EQ(CSProtoExtension::GetProtocolID<CSNotifyPayResult>(), 101067);
    EXPECT_EQ(CSProtoExtension::GetProtocolID<CSReqHello>(), -1);
}

using Packets = support::EngineTest;

TEST_F(Packets, AreAPlainHeadAndAnEncipheredBody) {
    const CSMsgRequest hello{{.CmdID = 10001, .MsgSeq = 2}, {.Hello = CSReqHello{}}};
    // Three little-endian 32-bit numbers: the length 6, which counts the body without the head,
    // then 0x2711 = 10001, then the sequence number 2.
    const std::string head = Hex("06 00 00 00  11 27 00 00  02 00 00 00");
    std::string body = Encode(hello.Body);
    PacketCodec codec;
    codec.GS_CLIENT_ENCRYPT = 0;
    EXPECT_EQ(codec.EncodePacket(hello), head + body);

    codec.GS_CLIENT_ENCRYPT = 1;
    PacketCodec::Cipher(body, "development01");
    EXPECT_NE(body, Encode(hello.Body));
    EXPECT_EQ(codec.EncodePacket(hello), head + body);
    // The second encoding has to match the first, so the cipher may carry no state from one packet
    // to the next.
    EXPECT_EQ(codec.EncodePacket(hello), head + body);

    // Command ids are signed: FE FF FF FF reads as -2. A length of 0 is a whole packet with an
    // empty body.
    EXPECT_EQ(codec.DecodePacket(Hex("00 00 00 00  FE FF FF FF  00 00 00 00"))->Head.CmdID, -2);
}

TEST_F(Packets, ABodyThatDoesNotDecodeIsLoggedWithTheCauseOfItsErrorOnlyWhenThereIsOne) {
    PacketCodec codec;
    codec.GS_CLIENT_ENCRYPT = 0;
    const int errors = engine::Log::ErrorCount();
    // 0A opens field 1 as a run of bytes and 7F claims 127 of them, but none follow.
    EXPECT_FALSE(codec.DecodePacket(Hex("02 00 00 00  39 30 00 00  00 00 00 00  0A 7F")));
    EXPECT_EQ(engine::Log::ErrorCount() - errors, 3);
    EXPECT_THAT(Logged(), testing::HasSubstr("]: cmdid = 12345\n"));
    EXPECT_THAT(Logged(), testing::Not(testing::HasSubstr("error:\n")));

    try {
        try {
            throw std::out_of_range("the cause");
        } catch (const std::exception&) {
            // throw_with_nested attaches the exception being handled at that moment, so it has to
            // run inside the inner catch.
            std::throw_with_nested(std::runtime_error("the error"));
        }
    } catch (const std::exception& error) {
        LogNetError("prefix:", error);
    }
    EXPECT_EQ(engine::Log::ErrorCount() - errors, 6);
    EXPECT_THAT(Logged(), testing::HasSubstr("]: prefix:the error\n"));
    EXPECT_THAT(Logged(), testing::EndsWith("]: prefix:the cause\n"));
}

TEST_F(Packets, ALongRunOfBrokenBodiesTakesAFewLinesOfTheLogAndLeavesRoomForTheRest) {
    PacketCodec codec;
    codec.GS_CLIENT_ENCRYPT = 0;
    // Enough packets to pass the 32768th line, which carries the running count. Ids start at
    // 20000, so that packet has id 20000 + 32767 = 52767.
    constexpr int kPackets = 37'000;
    for (int id = 0; id < kPackets; ++id) {
        const std::string head = CSMsgHead{.PkgLength = 1, .CmdID = 20'000 + id}.ToByte();
        // The body is a lone tag with no length after it, which matches PkgLength = 1 and fails to
        // decode.
        ASSERT_FALSE(codec.DecodePacket(head + '\x0A'));
    }
    Debugger::LogError("after the broken packets");

    const std::string file = Files::Read(DataFolder() / "Debug.log").value_or("");
    EXPECT_LT(file.size(), 64u << 10);
    EXPECT_THAT(file, testing::HasSubstr("]: cmdid = 20000\n"));
    EXPECT_THAT(file,
                testing::HasSubstr(Format("]: cmdid = {0} (32768 lines of this kind so far)\n", 20'000 + 32'767)));
    EXPECT_THAT(file, testing::HasSubstr("]: after the broken packets\n"));
}

TEST(Network, OnlyTheIpv6MarkChangesAnAddress) {
    // The mark counts only as the whole text after a single &&. A longer ending or a second &&
    // leaves the address uncut and IPv4.
    for (const char* address : {"10.0.0.1", "host&&ipv4", "host&&ipv6x", "host&&a&&ipv6", ""}) {
        EXPECT_EQ(Network::GetIPType(address).host, address);
        EXPECT_EQ(Network::GetIPType(address).family, EAddressFamily::IPv4);
    }
    EXPECT_EQ(Network::GetIPType("::1&&ipv6").host, "::1");
    EXPECT_EQ(Network::GetIPType("::1&&ipv6").family, EAddressFamily::IPv6);
    EXPECT_EQ(Network::MD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
} // namespace game
