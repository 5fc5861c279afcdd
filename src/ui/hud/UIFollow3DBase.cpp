#include "ui/hud/UIFollow3DBase.h"

#include "engine/ui/CanvasGroup.h"
#include "gameplay/camera/CameraRoot.h"
#include "gameplay/level/GameController.h"

namespace game {
namespace {

/// The share of a follower's part that the side of the screen has cut when it has faded out.
constexpr float kFadedWhenCut = 0.1f;

/// The smallest rectangle in the space of `space` round `rect` of `node`.
Rect Across(const Transform& space, const Transform& node, const Rect& rect) {
    Rect across{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec2 point = space.InverseTransformPoint(node.TransformPoint(Vec3(corner, 0)));
        across = {glm::min(across.min, point), glm::max(across.max, point)};
    }
    return across;
}

/// Round `node` and those of its children that show.
Rect AcrossAllOf(const Transform& space, const Transform& node) {
    Rect across = Across(space, node, RectTransform::RectOf(node));
    for (const Ref<Transform>& child : node.Children()) {
        if (child->Owner().ActiveSelf()) {
            const Rect inner = AcrossAllOf(space, *child);
            across = {glm::min(across.min, inner.min), glm::max(across.max, inner.max)};
        }
    }
    return across;
}

} // namespace

void PlaceOverWorldPoint(RectTransform& element, const Canvas& canvas, const Camera& camera, Vec3 point) {
    const std::optional<Vec2> local =
        canvas.GetRectTransform().ScreenToLocalPoint(camera.WorldToScreenPoint(point), canvas.WorldCamera());
    if (local && *local != element.AnchoredPosition())
        element.SetAnchoredPosition(*local);
}

void UIFollow3DBase::SetTf(Ref<Transform> tf) {
    if (!tf)
        return;
    m_targetTf = tf;
    Set3DPosition(tf->Position());
}

void UIFollow3DBase::Set3DPosition(Vec3 pos) {
    m_canvas = GetComponentInParent<Canvas>();
    m_rt = RectTransform::Of(Owner());
    m_3dPosition = pos + m_signHeightOffset;
    Place(Camera::Main(), m_3dPosition);
}

void UIFollow3DBase::EnableStep() {
    Follow();
    AddListeners(GetUIEventMap(), Owner());
}

void UIFollow3DBase::Follow() {
    const Ref<GameController> hub = GameController::Instance();
    if (hub && hub->m_cameraRoot)
        Place(hub->m_cameraRoot->m_camera, m_targetTf ? m_targetTf->Position() : m_3dPosition);
}

void UIFollow3DBase::Place(Ref<Camera> camera, Vec3 point) {
    if (!m_canvas || !camera)
        return;
    PlaceOverWorldPoint(*m_rt, *m_canvas, *camera, point);
    KeepWhole();
}

void UIFollow3DBase::KeepWhole() {
    if (!m_keepWhole || !m_keepWhole->GetTransform().Parent())
        return;
    RectTransform& part = *m_keepWhole;
    // In the space of the part's parent, in which its anchored position is given.
    const Transform& space = *part.GetTransform().Parent();
    const Vec2 at = part.AnchoredPosition();
    if (!m_keepWholeX)
        m_keepWholeX = at.x;
    Rect unmoved = AcrossAllOf(space, part.GetTransform());
    unmoved.min.x -= at.x - *m_keepWholeX;
    unmoved.max.x -= at.x - *m_keepWholeX;
    const Transform& canvasTf = m_canvas->GetTransform();
    const Rect canvas = Across(space, canvasTf, RectTransform::RectOf(canvasTf));
    const Rect stem = m_stem ? Across(space, m_stem->GetTransform(), RectTransform::RectOf(m_stem->GetTransform()))
                             : Across(space, GetTransform(), {});

    const float inside =
        unmoved.min.x < canvas.min.x ? canvas.min.x - unmoved.min.x : std::min(canvas.max.x - unmoved.max.x, 0.f);
    const float shift =
        std::clamp(inside, std::min(stem.max.x - unmoved.max.x, 0.f), std::max(stem.min.x - unmoved.min.x, 0.f));
    if (at.x != *m_keepWholeX + shift)
        part.SetAnchoredPosition({*m_keepWholeX + shift, at.y});

    // Once it can slide no further, it fades as the side cuts into it, and is gone before a tenth of it is: what it
    // says would be misread when cut.
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>(); group && unmoved.Width() > 0) {
        const float cut = std::max({canvas.min.x - unmoved.min.x - shift, unmoved.max.x + shift - canvas.max.x, 0.f});
        if (const float alpha = Clamp01(1 - cut / (kFadedWhenCut * unmoved.Width())); group->Alpha() != alpha)
            group->SetAlpha(alpha);
    }
}

} // namespace game
