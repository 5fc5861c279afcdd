/*
 * Walks a canvas depth first, each parent before its children, and hands every active object to a
 * visitor with the tint, clip, pointer and squeeze state gathered on the way down. Painting is one
 * such visitor, which turns what it is given into draw list entries. The context is passed by
 * value, so what an object adds to it reaches its descendants but not its siblings.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Projection.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {
namespace {

// Leaves `point` where it is: x goes to point * (1 - scale) + x * scale. With point 10 and scale
// 0.9, 10 stays 10 and 20 becomes 19.
Mat4 ScaleAbout(Vec3 point, float scale) {
    return ComposeMatrix(point * (1 - scale), Quat(), Vec3(scale));
}

void Enter(const GameObject& object, UiContext& context) {
    const Transform& node = object.GetTransform();
    if (const auto* group = FindRunning<CanvasGroup>(object)) {
        context.tint.a *= group->Alpha();
        context.takesPointer &= group->BlocksRaycasts();
    }
    if (FindRunning<RectMask>(object)) {
        const Rect window = LocalToScreen(node, RectTransform::RectOf(node), context.camera);
        // Nested masks can only narrow the window, never widen it.
        context.clip = context.clip ? context.clip->Intersection(window) : window;
    }
    if (const auto* control = FindRunning<Selectable>(object)) {
        context.tint = context.tint * control->Tint();
        // The centre is taken in unsqueezed world space, so an inner squeeze has to apply before
        // the outer ones; multiplying on the right does that.
        if (const float squeeze = control->Squeeze(); squeeze != 1)
            context.squeeze *= ScaleAbout(node.TransformPoint({RectTransform::RectOf(node).Center(), 0}), squeeze);
    }
}

void Walk(GameObject& object, UiContext context, const UiVisitor& visit) {
    Enter(object, context);
    visit(object, context);
    const Transform& node = object.GetTransform();
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (GameObject& child = node.Child(i).Owner(); child.ActiveSelf())
            Walk(child, context, visit);
    }
}

std::span<const FlatVertex> Tinted(const std::vector<FlatVertex>& vertices, Color tint) {
    if (tint == Color{})
        return vertices;
    // One buffer serves all calls, so a tinted span holds only until the next tinted call.
    static std::vector<FlatVertex> tinted;
    tinted = vertices;
    for (FlatVertex& vertex : tinted)
        vertex.color = Modulate(vertex.color, ToColor32(tint));
    return tinted;
}

void Paint(GameObject& object, const UiContext& context, DrawList& list) {
    // An empty clip counts as full transparency, and the test below comes before `GetMesh`, so a
    // hidden graphic does not get its mesh built.
    const float opacity = context.clip && context.clip->IsEmpty() ? 0 : context.tint.a;
    list.SetClip(context.clip);
    if (auto* graphic = FindRunning<Graphic>(object); graphic && graphic->GetColor().a * opacity > 0) {
        const UiMesh& mesh = graphic->GetMesh();
        list.Add(Tinted(mesh.vertices, context.tint), mesh.indices, {graphic->MainTexture(), graphic->GetMaterial()},
                 context.squeeze * object.GetTransform().LocalToWorld());
    }
    if (auto* model = FindRunning<Renderer>(object))
        list.AddModel(*model, opacity);
}

// Without a camera this leaves just the overlays, whose `WorldCamera` is none as well.
bool IsSeenBy(const Canvas& canvas, const Camera* camera) {
    if (canvas.RenderMode() == ERenderMode::World)
        return camera && camera->Sees(canvas.Owner().Layer());
    return canvas.WorldCamera() == camera;
}

} // namespace

void WalkCanvas(const Canvas& canvas, const UiVisitor& visit) {
    Walk(canvas.Owner(), {.camera = canvas.WorldCamera()}, visit);
}

void PaintCanvases(const Camera* camera, DrawList& list) {
    for (const Ref<Canvas>& canvas : Canvas::Roots()) {
        if (IsSeenBy(*canvas, camera))
            WalkCanvas(*canvas, [&](GameObject& object, const UiContext& context) { Paint(object, context, list); });
    }
    // Otherwise the last object's clip would also cut whatever is added to the list next.
    list.SetClip(std::nullopt);
}

} // namespace engine
