/*
 * Fits root canvases to the screen or to a camera's view. Enabled canvases register in one shared
 * list, from which `Roots` takes the outermost ones in sorted order. `LayoutStep` sizes a root in
 * reference units and has `Pose` place and scale it; canvases in `World` mode and nested ones keep
 * their own pose.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"

namespace engine {
namespace {

/// In the order they were enabled.
std::vector<Ref<Canvas>>& ActiveCanvases() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

float ViewHeightAt(const Camera& camera, float distance) {
    // The orthographic size is half the height, whatever the distance. A perspective view of 90
    // degrees is 20 high at distance 10.
    return 2 * (camera.Orthographic() ? camera.OrthographicSize()
                                      : distance * std::tan(glm::radians(camera.FieldOfView()) / 2));
}

} // namespace

std::vector<Ref<Canvas>> Canvas::Roots() {
    std::vector<Ref<Canvas>> roots = ActiveCanvases();
    std::erase_if(roots, [](Ref<Canvas> canvas) { return !canvas->IsRoot(); });
    // Sorts by camera depth, then by sorting order. Canvases without a camera count as infinitely
    // deep and come last; ties stay in the order of enabling.
    std::ranges::stable_sort(roots, {}, [](Ref<Canvas> canvas) {
        const Ref<Camera> camera = canvas->WorldCamera();
        return std::pair(camera ? camera->Depth() : INFINITY, canvas->m_sortingOrder);
    });
    return roots;
}

Ref<Canvas> Canvas::RootOf(const GameObject& object) {
    Ref<Canvas> outermost;
    for (const Transform* node = &object.GetTransform(); node; node = node->Parent().Get()) {
        // Does not stop at the first canvas, as one further up replaces it.
        if (Canvas* canvas = node->Owner().FindComponent<Canvas>())
            outermost = canvas;
    }
    return outermost;
}

Ref<Camera> Canvas::CameraOf(const GameObject& object) {
    const Ref<Canvas> root = RootOf(object);
    return root ? root->WorldCamera() : nullptr;
}

ERenderMode Canvas::RenderMode() const {
    // A missing camera turns `Camera` into `Overlay`, so whoever sees `Camera` here can rely on
    // `m_camera`.
    return m_renderMode == ERenderMode::Camera && !m_camera ? ERenderMode::Overlay : m_renderMode;
}

Ref<Camera> Canvas::WorldCamera() const {
    if (RenderMode() == ERenderMode::Overlay)
        return {};
    return m_camera ? m_camera : Camera::Main();
}

float Canvas::ScaleFactor() const {
    // The lower bound of one pixel avoids a scale of zero. With a reference of 1280 x 720, a
    // screen of 2560 x 1080 gives ratios of 2 and 1.5; the smaller one lets the whole reference
    // area fit.
    const Vec2 ratio = glm::max(Screen::Size(), 1.f) / m_referenceSize;
    return std::min(ratio.x, ratio.y);
}

void Canvas::EnableStep() {
    LayoutDriver::EnableStep();
    ActiveCanvases().push_back(this);
}

void Canvas::DisableStep() {
    LayoutDriver::DisableStep();
    std::erase(ActiveCanvases(), Ref<Canvas>(this));
}

void Canvas::LayoutStep() {
    if (RenderMode() == ERenderMode::World || !IsRoot())
        return;
    // In that example the canvas is about 1707 x 720 units: the wider axis gains room.
    const Vec2 size = glm::max(Screen::Size(), 1.f) / ScaleFactor();
    if (RectTransform& rect = GetRectTransform(); rect.SizeDelta() != size || rect.GetAnchors() != Anchors{}) {
        rect.SetAnchors({});
        rect.SetPivot(Vec2(0.5f));
        rect.SetSizeDelta(size);
    }

    if (RenderMode() == ERenderMode::Overlay) {
        Pose({Screen::Size() / 2.f, 0}, Quat(), ScaleFactor());
    } else {
        const Transform& eye = m_camera->GetTransform();
        // The scale makes `size.y` units fill the height of the view at the plane's distance.
        Pose(eye.Position() + eye.Forward() * m_planeDistance, eye.Rotation(),
             ViewHeightAt(*m_camera, m_planeDistance) / size.y);
    }
}

void Canvas::Pose(Vec3 position, Quat rotation, float scale) {
    Transform& node = GetTransform();
    const Mat4 pose = ComposeMatrix(position, rotation, Vec3(scale));
    // Skips the work only if the target is the same and nothing else has moved the node or its
    // parents since.
    if (pose == m_pose && node.WorldVersion() == m_posedVersion)
        return;
    const Ref<Transform> parent = node.Parent();
    node.SetPositionAndRotation(position, rotation);
    node.SetLocalScale(scale / (parent ? parent->LossyScale() : Vec3(1)));
    m_pose = pose;
    // Read after the writes, so that this method's own changes do not count as a move next time.
    m_posedVersion = node.WorldVersion();
}

} // namespace engine
