/*
 * Checks text from the breaking of lines, through shaping with fallback fonts, to the glyphs on
 * the screen. Line breaking is tested without any font, on made-up glyphs that are one unit wide,
 * so widths can be counted in characters. The other tests use the canvas fixture with real fonts,
 * and some compare the whole of what has been logged so far.
 */
#include "engine/render/Graphics.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "support/CanvasTest.h"

namespace engine {
namespace {

using UiText = support::CanvasTest;

/// The text with a bar at each break, when every character is one em wide.
std::string Broken(std::string_view text, float width) {
    const std::u32string characters = DecodeText(text);
    std::vector<ShapedGlyph> glyphs;
    for (const char32_t character : characters)
        glyphs.push_back({.character = character, .advance = 1});
    std::u32string result;
    // A line's range leaves out the newline that ended it but keeps trailing spaces, so the bars
    // show exactly which characters each line owns.
    for (const TextLine& line : BreakLines(glyphs, width))
        result += characters.substr(line.begin, line.end - line.begin) + U'|';
    return EncodeText(result);
}

// At a width of 5, "ab cd " keeps its sixth character because a space at the end of a line does
// not count. A word is cut only when it is too long for a line by itself, and a newline at the end
// opens one more, empty line.
TEST(LineBreaking, BreaksLatinAtSpacesAndChineseAnywhereButAtPunctuation) {
    for (const auto& [text, lines] : std::map<std::string, std::string>{
             {"", "|"},
             {"ab cd ef", "ab cd |ef|"},
             {"ice-cream", "ice-|cream|"},
             {"abcdefg", "abcde|fg|"},
             {"a\n\nb\n", "a||b||"},
             {"a bc\u00A0de", "a |bc\u00A0de|"},
             {"abc\u00A0defg", "abc\u00A0|defg|"},
             {"一二三四五六七", "一二三四五|六七|"},
             {"一二三四五，六七", "一二三四|五，六七|"},
             {"一二三四（五六）", "一二三四|（五六）|"},
             {"一二三四〔五六", "一二三四|〔五六|"},
             {"一二三四五〕六七", "一二三四|五〕六七|"},
             {"一二三四五[六七", "一二三四五|[六七|"},
             {"一二三100", "一二三|100|"},
         })
        EXPECT_EQ(Broken(text, 5), lines);
}

// Six characters at a width of 5 would break 5 and 1, so one more moves down to give 4 and 2.
// Punctuation does not count as company, which is why （五） draws 四 along. A paragraph of one
// character stays as it is, and so does a single Latin letter.
TEST(LineBreaking, NeverLeavesOneChineseCharacterAloneAtTheEndOfAParagraph) {
    for (const auto& [text, lines] : std::map<std::string, std::string>{
             {"一二三四五六", "一二三四|五六|"},
             {"下一趟获得更多金币。", "下一趟获得更多|金币。|"},
             {"一二三四（五）", "一二三|四（五）|"},
             {"一二三四五六\n七", "一二三四|五六|七|"},
             {"一二三四五，六", "一二三四|五，六|"},
             {"一二三四五 a", "一二三四五 |a|"},
             {"五六七\n一", "五六七|一|"},
         })
        EXPECT_EQ(Broken(text, text.starts_with("下") ? 9.23f : 5), lines) << text;
}

TEST_F(UiText, ShrinksOnlyAsFarAsItMust) {
    Show(R"(
      - {name: Line, RectTransform: {size: [300, 60]}, Label: {text: Hello, fontSize: 50}}
      - {name: Free, RectTransform: {}, Label: {text: Hello there and everywhere, fontSize: 50, wrap: true}})");
    Label& line = The<Label>("Line");
    EXPECT_EQ(line.Layout().FontSize(), 50);
    line.SetText("Hello there, world");
    // The lower bound matters as much as the upper: text shrunk further than needed would fit as
    // well.
    EXPECT_THAT(line.Layout().Size().x, testing::AllOf(testing::Gt(280), testing::Le(300)));
    line.SetText(std::string(200, 'm'));
    EXPECT_GE(line.Layout().FontSize(), 25);

    // Free states neither size nor anchor, and its text neither shrinks nor wraps although
    // wrapping is on.
    EXPECT_EQ(The<Label>("Free").Layout().FontSize(), 50);
    EXPECT_EQ(The<Label>("Free").Layout().Lines().size(), 1u);
}

TEST_F(UiText, FallsBackToAnotherFaceAndThenToABox) {
    const std::vector<ShapedGlyph> glyphs = Font::Default().Shape("A金\U0001F600\U0001F600");
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_TRUE(glyphs[0].face && glyphs[1].face && glyphs[0].face != glyphs[1].face);
    EXPECT_FALSE(glyphs[2].face);
    EXPECT_FALSE(GlyphAtlas::Shared().Get(glyphs[2]).bounds.IsEmpty());
    // The character occurs twice in the text but is reported once.
    EXPECT_EQ(Logged(), "No font has the character U+1F600\n");

    Font missing;
    missing.Read(Value::Map({{"faces", Value::List({Value::Map({{"pattern", "No Such Family"}})})}}));
    // The font is reported, and not each character that it lacks.
    EXPECT_FALSE(missing.Shape("AB").at(0).face);
    EXPECT_EQ(Logged(), "No font has the character U+1F600\nThe font \"No Such Family\" is not installed\n");
}

TEST_F(UiText, BrokenUtf8BecomesAReplacementMark) {
    // The literal is split because a hex escape takes in all the hex digits that follow, and b is
    // one. The last two bytes begin a character of three bytes and together become a single mark.
    EXPECT_EQ(DecodeText("a\xFF"
                         "b\xE9\x87"),
              U"a\uFFFDb\uFFFD");
}

TEST_F(UiText, LooksTheSameAfterTheGlyphAtlasHasStartedAgain) {
    Show("\n      - {name: Word, Label: {text: Hello, fontSize: 200}}");
    const Bitmap before = Graphics::Capture().picture;
    // Fills the atlas with one new character after another until it starts again, which discards
    // the glyphs of Word. The loop needs a generation of 0 to begin with.
    for (char32_t character = U'一'; GlyphAtlas::Shared().Generation() == 0; ++character)
        GlyphAtlas::Shared().Get(Font::Default().Shape(EncodeText({&character, 1})).at(0));

    const Bitmap after = Graphics::Capture().picture;
    int lit = 0;
    int changed = 0;
    for (size_t at = 0; at < before.bytes.size(); at += 4) {
        lit += before.bytes[at] == 255;
        changed += std::abs(before.bytes[at] - after.bytes[at]) > 16;
    }
    // Without this, two empty pictures would count as the same.
    EXPECT_GT(lit, 2000);
    EXPECT_EQ(changed, 0);
}

} // namespace
} // namespace engine
