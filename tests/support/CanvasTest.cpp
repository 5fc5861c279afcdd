/*
 * Builds a canvas from YAML, finds its objects by name and plays a finger on them. Each input step
 * is followed by a frame, so that the engine has handled it before the test looks. Click turns a
 * name into a point and goes on through Tap and Release.
 */
#include "support/CanvasTest.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Projection.h"
#include "playtest/VisibleUi.h"

namespace support {

using namespace engine;

CanvasTest::CanvasTest() {
    setenv("LANG", "en_US.UTF-8", 1);
    Screen::SetSize(540, 960);
}

void CanvasTest::Show(const std::string& children) {
    // The list follows the colon directly, so a block list has to bring its own line break and
    // indentation.
    LoadObjects("  - template: ui/Canvas\n    children:" + children);
    RunFrames();
}

GameObject& CanvasTest::Object(std::string_view name) {
    Ref<GameObject> found;
    std::vector<Ref<Scene>> scenes = Scenes::All();
    // Searched last, so an object in a loaded scene wins over a persistent one of the same name.
    scenes.push_back(Scenes::Persistent());
    for (const Ref<Scene>& scene : scenes) {
        for (const Ref<GameObject>& root : scene->Roots())
            root->Search(true,
                         [&](GameObject& object) { return found || (object.Name() == name && (found = object)); });
    }
    return *found;
}

Rect CanvasTest::ScreenRect(std::string_view name) {
    const Transform& node = Object(name).GetTransform();
    return LocalToScreen(node, RectTransform::RectOf(node), Canvas::CameraOf(node.Owner()));
}

void CanvasTest::Tap(Vec2 point) {
    InputFeed::Press(point);
    RunFrames();
    Release();
}

void CanvasTest::Click(std::string_view name) {
    const std::optional<Vec2> point = playtest::PointToTap(name);
    // This leaves Click alone: the tap is skipped, but the calling test runs on.
    ASSERT_TRUE(point) << name << " cannot be reached";
    Tap(*point);
}

void CanvasTest::Drag(Vec2 from, Vec2 to) {
    InputFeed::Press(from);
    RunFrames();
    for (int step = 1; step <= 10; ++step) {
        InputFeed::Move(Lerp(from, to, float(step) / 10));
        RunFrames();
    }
}

void CanvasTest::Release() {
    InputFeed::Release();
    RunFrames();
}

} // namespace support
