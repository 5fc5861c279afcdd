/*
 * Bakes small SVG drawings written in the tests, then loads the sprites by folder and name and
 * compares single pixels of their atlas. The drawing test checks the errors first, so a failed
 * bake shows its message before a sprite is asked for.
 */
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace bake {
namespace {

using namespace engine;
using Icons = support::EngineTest;

std::string Svg(const std::string& attributes, const std::string& body = {}) {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">\n" + body + "</svg>";
}

/// From the sprite's bottom left.
Color32 PixelOf(std::string_view path, Vec2 at) {
    const Ref<Sprite> sprite = Resources::Load<Sprite>(path);
    const Bitmap& atlas = sprite->GetTexture()->Pixels();
    const glm::ivec2 pixel = sprite->PixelRect().min + at;
    // Sprites count y from the bottom, bitmap rows from the top: in an atlas 100 high, y 0 is row
    // 99.
    return atlas.Pixel(pixel.x, atlas.height - 1 - pixel.y);
}

TEST_F(Icons, DrawingsAndTheirVariantsArePackedUpright) {
    const support::BakedContent content({
        {"icons/set/bar.svg",
         Svg("width='600' height='10' data-border='1 2 3 4'", "<style data-variant='red'>rect {fill: #f00}</style>"
                                                              "<style data-variant='faint'>rect {opacity: 0.2}</style>"
                                                              "<rect id='top' width='600' height='5' fill='#00f'/>")},
        {"icons/set/copy.svg", Svg("width='4' height='4'", "<use href='dot.svg#dot'/>")},
        {"icons/set/dot.svg", Svg("width='4' height='4'", "<rect id='dot' width='4' height='4' fill='#0f0'/>")},
    });
    ASSERT_EQ(content.Errors(), "");
    // The rect fills only the upper half, so a flipped sprite would be empty here.
    EXPECT_EQ(PixelOf("icons/set#bar_red", {599, 9}), Color32(255, 0, 0, 255));
    EXPECT_EQ(PixelOf("icons/set#bar_red", {0, 0}).a, 0);
    // Opacity 0.2 of 255 is an alpha of 51, and the blue stays undimmed.
    EXPECT_EQ(PixelOf("icons/set#bar_faint", {0, 9}), Color32(0, 0, 255, 51));
    EXPECT_EQ(PixelOf("icons/set#copy", {0, 0}), Color32(0, 255, 0, 255));
    EXPECT_EQ(Resources::Load<Sprite>("icons/set#bar_red")->Border(), Vec4(1, 2, 3, 4));
}

TEST_F(Icons, AMistakeNamesItsFile) {
    for (const auto& [svg, error] : std::map<std::string, std::string>{
             {Svg("width='9' height='9'", "<g>"), "bad.svg:2: "},
             {Svg("width='9'"), "bad.svg:1: a drawing needs a width and a height"},
             {Svg("width='9' height='9' data-border='5 0 5 0'"), "bad.svg:1: data-border"},
         })
        EXPECT_THAT(support::BakedContent({{"icons/set/bad.svg", svg}}).Errors(), testing::HasSubstr(error));
}

} // namespace
} // namespace bake
