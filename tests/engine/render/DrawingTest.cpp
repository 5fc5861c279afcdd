/*
 * Renders small scenes without a window and judges the result by reading pixels and draw
 * statistics. The fixture sets a small screen and a camera tilted down at the origin over a green
 * background, so green means that nothing was drawn there. Tests add red balls, sprites or canvas
 * shapes, capture a picture, and look up the pixel where a world point should appear. Screen
 * points count from the bottom and bitmap rows from the top, so lookups go through one helper that
 * turns the height over. Further tests feed in damaged content and broken shaders, which must be
 * refused.
 */
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/render/gl/Program.h"
#include "support/EngineTest.h"

#include <fstream>

namespace engine {
namespace {

const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};
const Color32 kBlue{0, 0, 255, 255};
const Color32 kWhite{255, 255, 255, 255};

int CountPixels(const Bitmap& picture, const std::function<bool(int x, int y)>& matches) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            count += matches(x, y);
    return count;
}

int Count(const Bitmap& picture, Color32 color) {
    return CountPixels(picture, [&](int x, int y) { return picture.Pixel(x, y) == color; });
}

int Differences(const Bitmap& a, const Bitmap& b) {
    // Small shading differences are let through: a gap of 6 in each of red, green and blue is a
    // distance of about 10.4, while 7 in each is about 12.1 and counts.
    return CountPixels(a, [&](int x, int y) { return glm::distance(Vec4(a.Pixel(x, y)), Vec4(b.Pixel(x, y))) > 12; });
}

/// The pixel at a screen point, which counts from the bottom.
Color32 At(const Bitmap& picture, Vec2 point) {
    return picture.Pixel(static_cast<int>(point.x), picture.height - 1 - static_cast<int>(point.y));
}

bool IsReddish(Color32 color) {
    return color.r > 120 && color.g < 60 && color.b < 60;
}

void AddBox(DrawList& list, Rect box, Color32 color, const FlatStyle& style = {}) {
    // The corners go round from min by way of the upper left, and both triangles share the
    // diagonal from min to max. Texture height 1 is at the top of the box.
    const FlatVertex corners[] = {{{box.min, 0}, {0, 0}, color},
                                  {{box.min.x, box.max.y, 0}, {0, 1}, color},
                                  {{box.max, 0}, {1, 1}, color},
                                  {{box.max.x, box.min.y, 0}, {1, 0}, color}};
    constexpr uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
    list.Add(corners, kIndices, style);
}

void PaintOverlay(std::function<void(DrawList&)> paint) {
    Graphics::SetCanvasPainter([paint](const Camera* camera, DrawList& list) {
        // The painter is also called for cameras. Without this test the shapes would be painted
        // once more for each of those calls.
        if (!camera)
            paint(list);
    });
}

/// Blue above, white below.
Bitmap TwoRows() {
    Bitmap pixels(1, 2);
    pixels.bytes = {0, 0, 255, 255, 255, 255, 255, 255};
    return pixels;
}

class Drawing : public support::EngineTest {
protected:
    Drawing() { Screen::SetSize(270, 480); }

    Ref<MeshRenderer> AddBall(Vec3 position, const std::string& material = "Default") {
        const Ref<GameObject> ball = LoadObjects(
            "- {scale: 2, MeshRenderer: {mesh: models/fx/puff, color: FF0000, material: materials/" + material + "}}");
        ball->GetTransform().SetPosition(position);
        return ball->GetComponent<MeshRenderer>();
    }

    Color32 Seen(const Bitmap& picture, Vec3 world) const { return At(picture, m_camera->WorldToScreenPoint(world)); }

    // From 30 up and 30 back, a tilt of 45 degrees puts the world origin in the middle of the
    // screen, at (135, 240).
    Ref<Camera> m_camera = LoadObjects(R"(
- position: [0, 30, -30]
  rotation: [45, 0, 0]
  Camera: {background: 00FF00, cullingMask: [Default]})")
                               ->GetComponent<Camera>();
};

TEST_F(Drawing, ScreenPointsRaysAndPixelsAgree) {
    const Ref<Camera> flat = LoadObjects(R"(
- {position: [0, 30, -30], rotation: [45, 0, 0], Camera: {orthographic: true, orthographicSize: 12}})")
                                 ->GetComponent<Camera>();
    const Vec3 place{3, 1, 5};
    AddBall(place);
    for (const Ref<Camera>& camera : {m_camera, flat}) {
        const Vec3 point = camera->WorldToScreenPoint(place);
        EXPECT_GT(point.x, 135);
        EXPECT_GT(point.y, 240);
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(point), place), 1e-3);
        const Ray ray = camera->ScreenPointToRay(point);
        // This holds only if the ray passes through the place and its direction has unit length,
        // since At is given a plain distance.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, place)), place), 1e-3);
        EXPECT_PRED1(IsReddish, At(Graphics::Capture(*camera).picture, point));
    }
}

TEST_F(Drawing, CamerasDrawTheirLayersInOrderOfDepth) {
    AddBall({0, 0, 0})->SetColor(Color::Rgb(0x0000FF));
    // (0, -5, 5) lies on the line from the camera through the origin, so this ball is hidden right
    // behind the blue one. It is also on a layer that the camera leaves out.
    AddBall({0, -5, 5})->Owner().SetLayer(Layers::NameToLayer("UI"));
    EXPECT_GT(Seen(Graphics::Capture().picture, {}).b, 120);

    LoadObjects("- {position: [0, 30, -30], rotation: [45, 0, 0], Camera: {depth: 1, cullingMask: [UI]}}");
    // Depth -1 draws first, so its white is covered by the green of the main camera. The UI camera
    // draws last: its ball shows although it is farther away than the blue one, and the corner
    // stays green because that camera does not paint over the background.
    LoadObjects("- {Camera: {depth: -1, background: white, cullingMask: []}}");
    for (const Quality& quality : {Quality(), Quality::Cheap()}) {
        const Bitmap picture = Graphics::Capture(quality).picture;
        EXPECT_PRED1(IsReddish, Seen(picture, {}));
        EXPECT_EQ(At(picture, {5, 5}), kGreen);
    }
}

TEST_F(Drawing, AnOutlineIsSwitchedOffOnOneRendererAlone) {
    Screen::SetSize(540, 960);
    const Ref<MeshRenderer> carried = AddBall({-3, 0, 0}, "Loot");
    AddBall({3, 0, 0}, "Loot");
    const int both = Count(Graphics::Capture().picture, kWhite);
    ASSERT_GT(both, 400);

    carried->OwnMaterial()->SetFloat("_OpenOutline", 0);
    // The other ball uses the same material and must keep its outline, so about half of the white
    // remains; from 500 pixels, 200 to 300 would pass.
    EXPECT_NEAR(Count(Graphics::Capture().picture, kWhite), both / 2, both / 10);
}

TEST_F(Drawing, ShadowsFallAwayFromTheSunEvenFromOutOfSight) {
    LoadObjects("- {scale: [200, 0.01, 200], MeshRenderer: {mesh: models/fx/puff, material: materials/Ground}}");
    // The ball hangs 16 units from the origin along this direction, at about (8, 14.7, -6.7). That
    // is beyond the right edge of the 270 pixel screen, yet its shadow has to darken the origin.
    const Vec3 caster = Vec3(.5f, .92f, -.42f) * 16.f;
    ASSERT_GT(m_camera->WorldToScreenPoint(caster).x, 300);
    AddBall(caster);
    for (const Quality& quality : {Quality(), Quality::Cheap()}) {
        const Bitmap picture = Graphics::Capture(quality).picture;
        EXPECT_LT(Seen(picture, {}).r + 50, Seen(picture, {3, 0, 0}).r);
    }
}

TEST_F(Drawing, MergedAndInstancedMeshesLookAlikeAndTakeFewCalls) {
    std::vector<Ref<Transform>> balls;
    for (int i = 0; i < 40; ++i) {
        balls.push_back(AddBall({i % 5 * 2 - 4, 0, i / 5 * 2 - 7}, "Actor")->GetTransform());
        balls.back()->SetLocalEulerAngles({i * 10, i * 20, 0});
        balls.back()->GetComponent<Renderer>()->SetColor({1, i / 40.f, 0});
    }
    // Moves the balls and captures at once. Up by 1 and then down by 1 brings them back to their
    // first places, so the first and third pictures must match even if moving them changed the way
    // they are drawn. The picture between proves that the comparison notices a move.
    const auto lift = [&](float height) {
        for (const Ref<Transform>& ball : balls)
            ball->SetPosition(ball->Position() + kUp * height);
        return Graphics::Capture();
    };
    const Screenshot merged = lift(0);
    EXPECT_GT(Differences(merged.picture, lift(1).picture), 1000);
    const Screenshot instanced = lift(-1);
    EXPECT_LT(Differences(merged.picture, instanced.picture), 50);
    EXPECT_EQ(merged.stats.drawCalls, 3); // Shadow, outline and body.
    EXPECT_EQ(instanced.stats.drawCalls, 3);

    lift(0);
    balls[0]->Owner().SetActive(false);
    balls[1]->SetPosition({100, 0, 0});
    // One ball is switched off and one is far out of view, which leaves 38 of 40. Dividing first
    // is exact, because the balls share one mesh and have equal shares of the triangles.
    EXPECT_EQ(lift(0).stats.triangles, merged.stats.triangles / 40 * 38);
}

TEST_F(Drawing, TheLockMaterialPaintsEveryColourItsOwnBlue) {
    AddBall({}, "Lock");
    const Color32 seen = Seen(Graphics::Capture().picture, {});
    EXPECT_GT(seen.b, seen.r + 8);
}

TEST_F(Drawing, AMirroredMeshStillShowsItsOutside) {
    const Ref<MeshRenderer> ball = AddBall({});
    const Color32 plain = Seen(Graphics::Capture().picture, {});
    // A negative scale on one axis reverses the winding of the triangles. If culling did not allow
    // for that, the inside of the ball would show.
    ball->GetTransform().SetLocalScale({-2, 2, 2});
    EXPECT_NEAR(Seen(Graphics::Capture().picture, {}).r, plain.r, 5);
}

TEST_F(Drawing, ATargetGetsThePictureAndTheScreenDoesNot) {
    AddBall({0, 0, 8});
    Texture target{Bitmap(64, 48)};
    m_camera->SetTarget(target);
    m_camera->Render();

    // The camera still has its target here, so the world point is converted to a place in the 64
    // by 48 picture.
    EXPECT_PRED1(IsReddish, Seen(target.Pixels(), {0, 0, 8}));
    EXPECT_EQ(Count(Graphics::Capture().picture, kGreen), 0);
    EXPECT_THAT(EncodeJpeg(target.Pixels()), testing::StartsWith("\xFF\xD8"));
}

TEST_F(Drawing, SpritesStandUprightAndShowEditedPixels) {
    Texture texture{TwoRows()};
    Sprite sprite(texture, {.rect{{0, 0}, {1, 2}}, .pixelsPerUnit = .25f});
    LoadObjects("- {SpriteRenderer: {faceCamera: true}}")->GetComponent<SpriteRenderer>()->SetSprite(sprite);
    // At a quarter pixel per unit the sprite is 4 wide and 8 high, so 3.5 from its middle is well
    // inside the upper or lower pixel. It faces the camera, hence the camera's own up direction.
    const Vec3 top = m_camera->GetTransform().Up() * 3.5f;
    EXPECT_EQ(Seen(Graphics::Capture().picture, top), kBlue);
    EXPECT_EQ(Seen(Graphics::Capture().picture, -top), kWhite);

    // Clearing the alpha of the top pixel, after the texture has already been drawn, must let the
    // background through in the next picture.
    texture.EditPixels().At(0, 0)[3] = 0;
    EXPECT_EQ(Seen(Graphics::Capture().picture, top), kGreen);
}

TEST(SpritePixels, AreCutFromTheAtlasTopRowFirst) {
    // Three by three, each pixel's red channel its number, counted from the top left.
    Bitmap atlas(3, 3);
    for (int i = 0; i < 9; ++i)
        atlas.At(i % 3, i / 3)[0] = static_cast<uint8_t>(i);
    Texture texture{atlas};
    // The two by two at the bottom right, as a rectangle from the bottom left.
    const Bitmap pixels = Sprite(texture, {.rect{{1, 0}, {3, 2}}}).Pixels();
    ASSERT_EQ(Vec2(pixels.width, pixels.height), Vec2(2, 2));
    std::vector<int> reds;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            reds.push_back(pixels.At(x, y)[0]);
    // The atlas rows are 0 1 2, 3 4 5 and 6 7 8; the last two columns of the lower two rows
    // remain.
    EXPECT_EQ(reds, (std::vector<int>{4, 5, 7, 8}));
}

TEST_F(Drawing, FlatThingsShareCallsOnlyWhereTheOrderCannotShow) {
    Texture texture{TwoRows()};
    PaintOverlay([&](DrawList& list) {
        for (float x : {0, 50, 100}) {
            AddBox(list, {{x, 0}, {x + 40, 40}}, kRed);
            AddBox(list, {{x + 10, 10}, {x + 30, 30}}, kWhite, {texture});
        }
        AddBox(list, {{0, 20}, {40, 40}}, kRed);
    });
    const Screenshot shot = Graphics::Capture();
    // The first three red boxes can share a call and so can the three textured ones above them.
    // The last red box covers part of a textured one, so joining it to the first call would put it
    // underneath; it needs the third.
    EXPECT_EQ(shot.stats.drawCalls, 3);
    EXPECT_EQ(At(shot.picture, {20, 28}), kRed);
    EXPECT_EQ(At(shot.picture, {120, 28}), kBlue);
}

TEST_F(Drawing, AModelInACanvasKeepsItsPlaceInTheOrderAndItsClip) {
    const Ref<MeshRenderer> model = AddBall({100, 100, 0});
    model->GetTransform().SetLocalScale(Vec3(180));
    PaintOverlay([&](DrawList& list) {
        AddBox(list, {{0, 0}, {200, 200}}, kBlue);
        list.SetClip(Rect{{0, 0}, {100, 200}});
        list.AddModel(*model);
        list.SetClip({});
        AddBox(list, {{0, 0}, {200, 80}}, kRed, {.material = Resources::Load<Material>("materials/Gray")});
    });
    const Bitmap picture = Graphics::Capture().picture;
    // The model is cut off at x = 100: it shows at 90, and at 110 the blue box is still seen. At
    // (90, 70) equal red and green mean that the later box hides the model.
    EXPECT_PRED1(IsReddish, At(picture, {90, 100}));
    EXPECT_EQ(At(picture, {110, 100}), kBlue);
    EXPECT_EQ(At(picture, {90, 70}).r, At(picture, {90, 70}).g);
    EXPECT_EQ(At(picture, {260, 400}), kGreen) << "the camera drew the model too";
}

TEST_F(Drawing, DamagedMeshesAndTexturesAreRefused) {
    // Index 3 points past three vertices; the second mesh has two indices, which do not make a
    // triangle.
    EXPECT_THROW(Mesh().Read(WriteMesh({.vertices{{}, {}, {}}, .indices{0, 1, 3}})), ContentError);
    EXPECT_THROW(Mesh().Read(WriteMesh({.vertices{{}, {}, {}}, .indices{0, 1}})), ContentError);

    Value file = WriteTexture(TwoRows());
    // 2^30 * 2 rows * 4 bytes is 2^33, which would wrap to 0 in 32 bits and pass as a tiny
    // picture.
    file.Set("width", 1 << 30);
    EXPECT_THROW(Texture().Read(file), ContentError);

    // A believable width with too little data is treated more mildly: the texture keeps its full
    // 64 bytes and the log tells of the damage.
    file.Set("width", 8);
    Texture cutShort;
    cutShort.Read(file);
    EXPECT_EQ(cutShort.Pixels().bytes.size(), 8u * 2 * 4);
    EXPECT_THAT(Logged(), testing::HasSubstr("damaged"));
}

TEST_F(Drawing, TheDriverIsLoadedOnlyForTheFirstPicture) {
    const auto driverLoaded = [] {
        // Linux lists the libraries mapped into the process here. Running frames with a ball in
        // the scene must not load the driver; the first capture does.
        std::ifstream maps("/proc/self/maps");
        return std::string(std::istreambuf_iterator<char>(maps), {}).find("libEGL_") != std::string::npos;
    };
    AddBall({});
    RunFrames(3);
    EXPECT_FALSE(driverLoaded());
    Graphics::Capture();
    EXPECT_TRUE(driverLoaded());
}

TEST(ShaderProgram, ThatIsRefusedLeavesNothingBehindInTheDriver) {
    const gl::HeadlessContext context;
    constexpr const char* kVertex = "void main() { gl_Position = vec4(0); }";
    constexpr const char* kFragment = "out vec4 colour; void main() { colour = vec4(1); }";
    // The first pair fails to compile, as nowhere is not declared. The second compiles but cannot
    // link, because the fragment shader reads an input that no vertex shader output supplies. Both
    // ways out must delete what was created.
    const gl::ShaderSource refused[] = {
        {"void main() { gl_Position = nowhere; }", kFragment},
        {kVertex, "in vec2 unfed; out vec4 colour; void main() { colour = unfed.xxxy; }"}};
    for (const gl::ShaderSource& source : refused)
        EXPECT_THROW(gl::Program(source, ""), std::runtime_error);
    for (GLuint name = 1; name < 64; ++name)
        EXPECT_FALSE(glIsProgram(name)) << name;
    EXPECT_NO_THROW(gl::Program({kVertex, kFragment}, ""));
}

} // namespace
} // namespace engine
