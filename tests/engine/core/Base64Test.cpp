/*
 * Checks that encoding and decoding return the same bytes for every length remainder modulo three,
 * and that malformed text throws.
 */
#include "engine/formats/Base64.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(Base64, RoundTripsAnyLengthAndRefusesWhatIsNotBase64) {
    for (const std::string& bytes :
         std::vector<std::string>{"", "a", "ab", "abc", "abcd", std::string("\0\xff\x10", 3)}) {
        SCOPED_TRACE(bytes);
        // The trailing line break must be skipped, even after empty text.
        EXPECT_EQ(FromBase64(ToBase64(bytes) + "\r\n"), bytes);
    }
    for (const char* text : {"=", "==", "====", "A===", "QQ=", "Q!==", "QUJD\x01"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(FromBase64(text), std::invalid_argument);
    }
}

} // namespace
