/*
 * Feeds hand-written CBOR bytes and absurdly nested input to the parsers, checking that chunks are
 * joined and that nesting ends in a ContentError.
 */
#include "engine/formats/Json.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Cbor, ReadsTextsAndBlobsInChunks) {
    // The literal is split because a hex escape would otherwise swallow the a and c after it as
    // further digits.
    EXPECT_EQ(ParseCbor("\x7F\x62"
                        "ab\x61"
                        "c\xFF"),
              Value("abc"));
    EXPECT_EQ(ParseCbor("\x82\x5F\x41x\xFF\x7F\xFF"), Value::List({Value::Blob("x"), Value("")}));
    EXPECT_EQ(ParseCbor("\xBF\x7F\x61k\xFF\x9F\xFF\xFF"), Value::Map({{"k", Value::List()}}));
}

// The parser would spend a frame of the stack on each byte of these.
TEST(Cbor, RefusesNestingBeyondItsBounds) {
    for (const char chunked : {'\x7F', '\x5F'}) {
        const std::string inChunks(1'000'000, chunked);
        for (const std::string& bytes : {inChunks, "\x9F\xBF\x61k" + inChunks, "\x81\x5F\x41x" + inChunks})
            EXPECT_THAT([&] { ParseCbor(bytes); }, ThrowsMessage<ContentError>(HasSubstr("chunk")));
        // An opener is refused after a finished chunk too, not only as the first thing inside a
        // chunked string.
        EXPECT_THAT([&] { ParseCbor(std::string(1, chunked) + '\x60' + chunked); }, testing::Throws<ContentError>());
    }
    EXPECT_THAT([&] { ParseCbor(std::string(1'000'000, '\x9F')); }, ThrowsMessage<ContentError>(HasSubstr("deeply")));
    EXPECT_THAT([&] { ParseJson(std::string(1'000'000, '[')); }, ThrowsMessage<ContentError>(HasSubstr("deeply")));
}

} // namespace
