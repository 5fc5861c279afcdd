#include "HeapPeak.h"

#include "engine/formats/Nrbf.h"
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

/// `count` Booleans in an array.
std::string Booleans(int count) {
    return Stream(Bytes('\x0F', 1, count, '\x01', std::string(count, '\x01')));
}

/// Whatever a stream holds, reading it never takes more than a few times its size: it is refused first. A plain array
/// of bytes, each of which unfolds to a whole value, is read while it is not too long.
TEST(HeapBounds, AnObjectStreamMakesNoMoreThanAFewTimesItsSize) {
    constexpr size_t kMany = 100'000;
    const std::pair<std::string, std::optional<size_t>> cases[] = {
        {Booleans(1 << 16), 1 << 16},
        {Booleans(1 << 20), std::nullopt},
        {Objects(kMany), kMany},
        {Copies(kMany), std::nullopt},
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

} // namespace
} // namespace faults
