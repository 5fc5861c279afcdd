#include "foundation/words/WordFilter.h"
#include "engine/assets/Resources.h"
#include "support/EngineTest.h"

namespace game {
namespace {

TEST(WordGroup, MasksTheShortestWordAtEachPlace) {
    const WordGroup words("abc\r\n\r\nab\r\n笨蛋\r\n😈", "<\r\n");
    const std::pair<const char*, const char*> cases[] = {
        {"xabcx", "x**cx"}, {"aab", "a**"}, {"ab<ab", "*****"},   {"大笨蛋!", "大**!"},
        {"😈😇", "**😇"},      {"", ""},       {"AB a b", "AB a b"}, {"ab\xE7\xAC", "**\xEF\xBF\xBD"},
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(words.ReplaceWords(text, "*"), masked);
    EXPECT_EQ(words.ReplaceWords("xab", ""), "x");
}

// Each word is masked once, wherever it stands, and never again inside a mark: an invalid byte reads as U+FFFD in the
// list as in the mark, and a mark that held the word once made the text double with each place of it.
TEST(WordGroup, MasksEachWordOnceWhateverTheMarkHolds) {
    const WordGroup words("ab\r\nbc\r\n\xFF", "");
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"xab", "ab", "xabab"},
        {"ab ab ab", "ab", "abab abab abab"},
        {"abc bcab", "b", "bbc bbbb"},
        {"\xFF\xFF\xFF\xFF", "\xFE\xFE", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, mark, masked] : cases)
        EXPECT_EQ(words.ReplaceWords(text, mark), masked) << text;
}

TEST(WordGroup, LineFeedsAloneDoNotSeparateWords) {
    const WordGroup words("ab\ncd", "");
    EXPECT_FALSE(words.CheckWords("ab cd", WordType::All));
    EXPECT_TRUE(words.CheckWords("xab\ncd", WordType::All));
}

using WordLists = support::EngineTest;

TEST_F(WordLists, AreBakedAndKeptApart) {
    const WordFilter& filter = WordFilter::Instance();
    EXPECT_EQ(filter.ReplaceWords("<blockhead> ばか", "*"), "*********** **");
    EXPECT_TRUE(filter.CheckWords("you blockhead", WordType::Sensitive));
    EXPECT_FALSE(filter.CheckWords("you blockhead", WordType::Sign));
    EXPECT_TRUE(filter.CheckWords("100%", WordType::Sign));
    EXPECT_FALSE(filter.CheckWords("100%", WordType::Sensitive));
}

TEST_F(WordLists, OneThatIsMissingIsLoggedAndFiltersNothing) {
    const support::BakedContent content({std::pair{"words/SignWord.txt", "<\r\n>\n"}});
    engine::Resources::Mount(content.Assets());
    EXPECT_EQ(WordFilter::Instance().ReplaceWords("<blockhead>", "*"), "*blockhead*");
    EXPECT_THAT(Logged(), testing::HasSubstr("[WordFilter] 过滤表不存在！"));
}

} // namespace
} // namespace game
