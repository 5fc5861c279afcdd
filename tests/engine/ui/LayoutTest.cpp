/*
 * Loads small object descriptions, runs frames where layout has to settle, and reads back either
 * screen rectangles or the pixels of a captured picture. Most expected numbers rest on a 540 by
 * 960 screen on which two canvas units make one pixel, so a size of 200 shows as 100. Rectangles
 * count y from the bottom, whereas captured pixels count it from the top. After a change to the
 * screen size or to which objects are active, a frame has to run before rectangles are read again.
 */
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "support/CanvasTest.h"

namespace engine {
namespace {

using UiLayout = support::CanvasTest;

// The edges come as left, bottom, right, top. The length of the vector of all four errors must
// stay under 0.1 pixel, so small errors on several edges add up.
MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << arg.min.x << ", " << arg.min.y << ", " << arg.max.x << ", " << arg.max.y;
    return glm::length(Vec4(arg.min, arg.max) - Vec4(left, bottom, right, top)) < 0.1f;
}

TEST_F(UiLayout, FollowsItsAnchorsWhenTheScreenChangesShape) {
    Show(R"(
      - {name: Corner, RectTransform: {anchor: topRight, position: [-20, -40], size: [200, 100]}}
      - name: Bar
        RectTransform: {anchor: bottomEdge, size: [0, 200], margin: [40, 0, 80, 0]}
        children:
          - name: Group
            children: [{name: End, active: false, RectTransform: {anchor: right, size: 100}}])");
    // At half scale Corner's right edge is 540 - 20/2 = 530 and its top is 960 - 40/2 = 940. Group
    // states no rectangle and fills Bar, and End has a rectangle although it is inactive.
    EXPECT_THAT(ScreenRect("Corner"), Spans(430, 890, 530, 940));
    EXPECT_THAT(ScreenRect("Group"), Spans(20, 0, 500, 100));
    EXPECT_THAT(ScreenRect("End"), Spans(450, 25, 500, 75));

    Screen::SetSize(1000, 480);
    RunFrames();
    // A height of 480 brings the scale down to a quarter: Corner is 50 wide and ends at 1000 -
    // 20/4 = 995. Bar's right margin of 80 now takes 20 pixels, which puts End's right edge at
    // 980.
    EXPECT_THAT(ScreenRect("Corner"), Spans(945, 445, 995, 470));
    EXPECT_THAT(ScreenRect("End"), Spans(955, 12.5, 980, 37.5));
}

TEST_F(UiLayout, KeepsAMovedTransformThroughResizingCopyingAndReparenting) {
    Show(R"(
      - {name: Moved, RectTransform: {anchor: bottomLeft, size: 100}}
      - {name: Box, RectTransform: {anchor: topRight, size: 400}})");
    Transform& moved = Object("Moved").GetTransform();
    moved.SetLocalPosition(moved.LocalPosition() + Vec3(60, 20, 0));
    Screen::SetSize(800, 960);
    RunFrames();
    EXPECT_THAT(ScreenRect("Moved"), Spans(30, 10, 80, 60));

    Instantiate(moved.Owner(), Object("Box").GetTransform())->SetName("Copy");
    // Box covers 600 to 800 across and 760 to 960 up. The copy keeps its offset of 30 and 10
    // pixels from the corner of its new parent, while SetParent with true, below, keeps the place
    // on the screen instead.
    EXPECT_THAT(ScreenRect("Copy"), Spans(630, 770, 680, 820));
    moved.SetParent(Object("Box").GetTransform(), true);
    EXPECT_THAT(ScreenRect("Moved"), Spans(30, 10, 80, 60));
}

TEST_F(UiLayout, ACanvasOnACameraFillsItsView) {
    for (const std::string lens : {"orthographic: true", "fieldOfView: 30"}) {
        SCOPED_TRACE(lens);
        const Ref<GameObject> root = LoadObjects(R"(
          - name: Root
            children:
              - {name: Eye, position: [3, 9, 1], rotation: [30, 70, 0], Camera: {)" +
                                                 lens + R"(}}
              - name: Sheet
                Canvas: {renderMode: Camera, camera: Eye}
                children: [{template: ui/Button, RectTransform: {anchor: topLeft, size: 200}}])");
        RunFrames();
        EXPECT_THAT(ScreenRect("Button"), Spans(0, 860, 100, 960));
        Click("Button");
        // Both passes use the same object names, so the first root must be gone before the second
        // pass looks them up.
        DestroyNow(root);
    }
}

TEST_F(UiLayout, AGridClosesUpAndGrowsWithItsCells) {
    Show(R"(
      - name: Grid
        RectTransform: {anchor: topLeft, size: [460, 0]}
        GridLayoutGroup: {cellSize: [200, 100], spacing: 20, padding: 20, fitContent: true}
        children: [{name: A}, {name: B}, {name: C, RectTransform: {pivot: 1}}])");
    // Two cells fit across, since 20 + 200 + 20 + 200 + 20 = 460, and C starts the second row. Two
    // rows need 20 + 100 + 20 + 100 + 20 = 260 units, or 130 pixels, hence Grid's bottom at 960 -
    // 130 = 830. C's pivot of 1 does not shift it within its cell.
    EXPECT_THAT(ScreenRect("B"), Spans(120, 900, 220, 950));
    EXPECT_THAT(ScreenRect("C"), Spans(10, 840, 110, 890));
    EXPECT_THAT(ScreenRect("Grid"), Spans(0, 830, 230, 960));

    Object("A").SetActive(false);
    RunFrames();
    // An inactive child takes up no cell: C moves to where B was, and the single row left needs
    // 140 units, or 70 pixels.
    EXPECT_THAT(ScreenRect("C"), Spans(120, 900, 220, 950));
    EXPECT_THAT(ScreenRect("Grid"), Spans(0, 890, 230, 960));
}

TEST_F(UiLayout, DrawsInHierarchyOrderClippedFadedAndFilled) {
    Show(R"(
      - {name: Back, Image: {color: 0000FF}}
      - name: Window
        RectTransform: {anchor: topLeft, size: 200}
        RectMask: {}
        children: [{name: Large, RectTransform: {size: 600}, Image: {color: FF0000}}]
      - {name: Faded, RectTransform: {anchor: topRight, size: 200}, CanvasGroup: {alpha: 0.5}, Image: {color: FF0000}}
      - name: Dial
        RectTransform: {size: 400}
        Image: {color: 00FF00, type: Filled, fillMethod: Radial, fillAmount: 0.3})");
    const Bitmap picture = Graphics::Capture().picture;
    EXPECT_EQ(picture.Pixel(50, 50), Color32(255, 0, 0, 255));
    // Large reaches 200 pixels across, but the mask ends at 100, so the blue of Back shows here.
    EXPECT_EQ(picture.Pixel(120, 50), Color32(0, 0, 255, 255));
    EXPECT_NEAR(picture.Pixel(500, 50).r, 128, 2);
    // Clockwise from the top of the dial, this pixel lies at about 97 degrees and the next at
    // about 140. A fill of 0.3 covers 108 degrees and so only the first; 0.5 covers 180 and
    // reaches both.
    EXPECT_EQ(picture.Pixel(350, 490).g, 255);
    EXPECT_EQ(picture.Pixel(320, 540).g, 0);

    The<Image>("Dial").SetFillAmount(0.5f);
    EXPECT_EQ(Graphics::Capture().picture.Pixel(320, 540).g, 255);
}

TEST_F(UiLayout, ShowsAModelBetweenTwoGraphicsAndACanvasInTheWorld) {
    LoadObjects(R"(
      - {name: Eye, tag: MainCamera, position: [0, 0, -10], Camera: {background: black, fieldOfView: 60}}
      - name: Sign
        position: [0, 4, 0]
        Canvas: {renderMode: World}
        RectTransform: {size: 1}
        Image: {color: 00FF00})");
    Show(R"(
      - {name: Back, RectTransform: {size: 600}, Image: {color: 0000FF}}
      - {name: Model, scale: 200, position: [0, -200, 0], MeshRenderer: {mesh: models/items/fever}}
      - {name: Front, RectTransform: {size: 20}, Image: {color: FFFFFF}})");
    const Bitmap picture = Graphics::Capture().picture;
    EXPECT_EQ(picture.Pixel(270, 480), Color32(255, 255, 255, 255));
    EXPECT_GT(picture.Pixel(270, 500).r, 100);
    EXPECT_LT(picture.Pixel(270, 500).b, 255);
    // Half the view is 10 * tan(30) = 5.77 units high, so a unit is about 83 pixels and the sign's
    // centre lies 333 above the middle, near row 147. Counted from the bottom, as GraphicAt does,
    // row 150 is 810.
    EXPECT_EQ(picture.Pixel(270, 150), Color32(0, 255, 0, 255));
    EXPECT_EQ(EventSystem::GraphicAt({270, 810}), &Object("Sign"));
}

TEST_F(UiLayout, AModelHasASmoothWholeOutlineAndFadesWithItsGroup) {
    Show(R"(
      - {name: Back, RectTransform: {size: 2000}, Image: {color: black}}
      - name: Ball
        scale: 400
        CanvasGroup: {}
        MeshRenderer: {mesh: models/fx/puff, color: FF0000, material: materials/Loot})");
    const Bitmap picture = Graphics::Capture(Quality::Cheap()).picture;
    // Only the white outline has any green.
    int softened = 0;
    for (float degrees = 0; degrees < 360; degrees += 15) {
        int brightest = 0;
        // Walks outwards in 24 directions and expects a nearly white pixel in each, so a gap in
        // the outline fails with its angle. Stopping below 260 keeps x between 11 and 529, inside
        // the picture.
        for (float radius = 0; radius < 260; ++radius) {
            const glm::ivec2 at = Vec3(270, 480, 0) + AngleAxis(degrees, kForward) * kUp * radius;
            const Color32 pixel = picture.Pixel(at.x, at.y);
            brightest = std::max<int>(brightest, pixel.g);
            // Grey between the two limits is white outline partly covering the black background,
            // which a hard-edged outline would not give.
            softened += pixel.r == pixel.g && pixel.g > 40 && pixel.g < 215;
        }
        EXPECT_GT(brightest, 240) << degrees;
    }
    EXPECT_GT(softened, 6);

    The<CanvasGroup>("Ball").SetAlpha(.5f);
    EXPECT_NEAR(Graphics::Capture().picture.Pixel(270, 480).r, picture.Pixel(270, 480).r / 2, 3);
}

TEST_F(UiLayout, ParticlesFlyInCanvasUnitsAndKeepToAMask) {
    Show(R"(
      - {name: Back, RectTransform: {size: 2000}, Image: {color: black}}
      - name: Window
        RectTransform: {size: 400}
        RectMask: {}
        children:
          - ParticleSystem: {mesh: models/fx/puff, burst: 1, lifetime: 2, spread: 0, speed: 200, size: 100})");
    RunSeconds(1);
    const Bitmap picture = Graphics::Capture().picture;
    EXPECT_EQ(picture.Pixel(270, 480).r, 0);
    // After one second the particle has risen 200 units, or 100 pixels, to the mask's top edge at
    // row 380. It is 50 pixels wide, so rows 385 and 375 both lie within it and only the mask
    // hides the second.
    EXPECT_GT(picture.Pixel(270, 385).r, 100);
    EXPECT_EQ(picture.Pixel(270, 375).r, 0);
}

} // namespace
} // namespace engine
