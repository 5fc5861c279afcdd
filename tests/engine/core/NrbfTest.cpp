/*
 * Reads NRBF streams from three sources: records put together by hand, the baker's own writer, and
 * streams built to exhaust or mislead the reader. Good streams are compared through their JSON
 * form, which shows types, order and nulls at once. Bad ones must end in a ContentError that names
 * the problem.
 */
#include "engine/formats/Nrbf.h"
#include "bake/NrbfWriter.h"
#include "engine/formats/Json.h"
#include "support/NrbfBytes.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

using support::nrbf::Bytes;
using support::nrbf::Stream;

TEST(Nrbf, ReadsWhatOtherWritersProduce) {
    // The null runs cover 2 + 300 slots and six other entries fill the rest, which makes the 308
    // that the array announces.
    const std::string stream =
        Stream(Bytes('\x10', 1, 308) +                                                 // An array of 308 objects:
               Bytes('\x09', 7) +                                                      // one that comes later,
               Bytes('\x0C', 2, "Lib", '\x05', 3, "N.P", 1, "x", '\0', '\x08', 2, 5) + // a class with its first object,
               Bytes('\x01', 4, 3, 6) +                                                // a second that reuses it,
               Bytes('\x0D', '\x02', '\x0E', 300) +                                    // both kinds of null run,
               Bytes('\x08', '\x0B', 1.5f) +                                           // a boxed number,
               Bytes('\x0F', 5, 2, '\x07', int16_t{-1}, int16_t{2}) +                  // an array of numbers
               Bytes('\x07', 6, '\x02', 2, 1, 2, '\x01', '\x09', 7, '\x0A') +          // and a table of texts.
               Bytes('\x06', 7, "later"));
    Value root = ReadNrbf(stream);
    EXPECT_EQ(root.Size(), 308u);
    EXPECT_TRUE(IsNrbfObject(root.At(2), "P"));
    // Only the list's own 302 nulls go; the null inside the table of texts is one level deeper and
    // stays.
    std::erase(root.Items(), Value());
    EXPECT_EQ(ToJson(root), R"(["later",{"$type":"N.P","x":5},{"$type":"N.P","x":6},1.5,[-1,2],["later",null]])");
}

TEST(Nrbf, ReadsWhatTheBakerWritesAndNoTruncationOfIt) {
    using namespace bake;
    const auto row = [](uint32_t key) {
        return NrbfObject{"Row", {{"key", key}, {"tags", std::vector<std::string>{"a"}}}};
    };
    // The second key is above the largest signed 32-bit number, so reading it as signed would show
    // a negative one.
    const std::string stream = WriteNrbf({"Root", {{"rows", NrbfObjectList{"Row", {row(1), row(4000000000)}}}}}, "L");
    EXPECT_EQ(ToJson(ReadNrbf(stream)), R"({"$type":"Root","rows":[{"$type":"Row","key":1,"tags":["a"]},)"
                                        R"({"$type":"Row","key":4000000000,"tags":["a"]}]})");
    // Every proper prefix is tried, from the empty one to the one that lacks just the last byte.
    for (size_t size = 0; size < stream.size(); ++size)
        EXPECT_THROW(ReadNrbf(stream.substr(0, size)), ContentError) << size;
}

TEST(Nrbf, RefusesHostileStreams) {
    std::string nested, doubling;
    for (int id = 1; id < 100000; ++id)
        nested += Bytes('\x10', id, 1);
    // Each of the 59 lists refers twice to the next, so a few bytes would unfold into 2^59 copies
    // of the final text.
    for (int id = 1; id < 60; ++id)
        doubling += Bytes('\x10', id, 2, '\x09', id + 1, '\x09', id + 1);
    const std::pair<std::string, const char*> cases[] = {
        {Bytes('\x10', 1, 1, '\x09', 1), "cyclic"},
        {Bytes('\x10', 1, 1, '\x09', 9), "reference to nothing"},
        {Bytes('\x10', 1, INT32_MAX, '\x0E', INT32_MAX), "far more than its size"},
        {Bytes('\x0F', 1, INT32_MAX, '\x09'), "ends too early"},
        {Bytes('\x10', 1, -1), "negative"},
        {nested, "nested too deeply"},
        {doubling + Bytes('\x06', 60, "x"), "far more than its size"},
    };
    for (const auto& [records, problem] : cases)
        EXPECT_THAT([&] { ReadNrbf(Stream(records)); }, ThrowsMessage<ContentError>(HasSubstr(problem)));
}

} // namespace
