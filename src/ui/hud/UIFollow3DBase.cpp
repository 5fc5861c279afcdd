#include "ui/hud/UIFollow3DBase.h"

#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/camera/CameraRoot.h"
#include "gameplay/level/GameController.h"
#include "ui/hud/HudCover.h"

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

} // namespace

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

namespace {

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

/// The share of `drawn` that a player does not see whole: off `canvas`, or under the HUD that is laid over it. All
/// three in the same space, which the canvas fills.
float HiddenShare(const Rect& drawn, const Rect& canvas) {
    const float area = AreaOf(drawn);
    if (area <= 0)
        return 0;
    const Vec2 screen = Screen::Size();
    float seen = AreaOf(drawn.Intersection(canvas));
    for (const Rect& cover : HudCover(screen)) {
        const Vec2 perPixel = canvas.Size() / screen;
        seen -= AreaOf(drawn.Intersection({canvas.min + cover.min * perPixel, canvas.min + cover.max * perPixel}));
    }
    // What rounding leaves of a part that only touches an edge is no cut.
    const float hidden = 1 - seen / area;
    return hidden < 1e-4f ? 0 : hidden;
}

Rect MirroredUpDown(const Rect& rect, float across) {
    return {{rect.min.x, 2 * across - rect.max.y}, {rect.max.x, 2 * across - rect.min.y}};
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

Rect UIFollow3DBase::Drawn() const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    return canvas ? AcrossAllOf(canvas->GetTransform(), GetTransform()) : Rect{};
}

Rect UIFollow3DBase::Covers() const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas)
        return {};
    Rect covered = AcrossAllOf(canvas->GetTransform(), m_keepWhole ? m_keepWhole->GetTransform() : GetTransform());
    if (m_turnOver) {
        const float room = covered.Height() / 4;
        covered = {covered.min - Vec2(0, room), covered.max + Vec2(0, room)};
    }
    return covered;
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
    Arrange();
    KeepWhole();
}

void UIFollow3DBase::KeepWhole() {
    if (!m_keepWhole || !m_keepWhole->GetTransform().Parent())
        return;
    RectTransform& part = *m_keepWhole;
    Transform& node = part.GetTransform();
    // In the space of the part's parent, in which its anchored position is given.
    const Transform& space = *node.Parent();
    const Transform& canvasTf = m_canvas->GetTransform();
    const Rect canvas = Across(space, canvasTf, RectTransform::RectOf(canvasTf));
    const auto cutOf = [&](const Rect& drawn) {
        return std::max({canvas.min.x - drawn.min.x, drawn.max.x - canvas.max.x, 0.f});
    };
    Rect drawn = AcrossAllOf(space, node);

    if (m_turnRound) {
        const Vec3 scale = node.LocalScale();
        const float pivot = node.LocalPosition().x;
        const Rect other{{2 * pivot - drawn.max.x, drawn.min.y}, {2 * pivot - drawn.min.x, drawn.max.y}};
        // It keeps the way it points while that is whole: a part that grows and shrinks as it is played would
        // otherwise turn to and fro near a side.
        if (cutOf(drawn) > 0 && cutOf(other) < cutOf(drawn)) {
            node.SetLocalScale({-scale.x, scale.y, scale.z});
            drawn = other;
        }
    } else {
        const Vec2 at = part.AnchoredPosition();
        if (!m_keepWholeX)
            m_keepWholeX = at.x;
        drawn.min.x -= at.x - *m_keepWholeX;
        drawn.max.x -= at.x - *m_keepWholeX;
        const Rect stem = m_stem ? Across(space, m_stem->GetTransform(), RectTransform::RectOf(m_stem->GetTransform()))
                                 : Across(space, GetTransform(), {});
        const float inside =
            drawn.min.x < canvas.min.x ? canvas.min.x - drawn.min.x : std::min(canvas.max.x - drawn.max.x, 0.f);
        const float shift =
            std::clamp(inside, std::min(stem.max.x - drawn.max.x, 0.f), std::max(stem.min.x - drawn.min.x, 0.f));
        if (at.x != *m_keepWholeX + shift)
            part.SetAnchoredPosition({*m_keepWholeX + shift, at.y});
        drawn.min.x += shift;
        drawn.max.x += shift;
    }

    TurnOver();

    // Once it can do no more, it fades as a side or the HUD cuts into it, with its stem, and is gone before a tenth
    // of it is cut: what it says would be misread when cut.
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) {
        Rect seen = AcrossAllOf(canvasTf, node);
        if (m_stem) {
            const Rect stem = AcrossAllOf(canvasTf, m_stem->GetTransform());
            seen = {glm::min(seen.min, stem.min), glm::max(seen.max, stem.max)};
        }
        const float hidden = HiddenShare(seen, RectTransform::RectOf(canvasTf));
        if (const float alpha = Clamp01(1 - hidden / kFadedWhenCut); group->Alpha() != alpha)
            group->SetAlpha(alpha);
    }
}

void UIFollow3DBase::TurnOver() {
    if (!m_turnOver)
        return;
    const Transform& canvasTf = m_canvas->GetTransform();
    const Rect canvas = RectTransform::RectOf(canvasTf);
    Transform& turned = m_turnOver->GetTransform();
    const float across = canvasTf.InverseTransformPoint(turned.Position()).y;
    const Rect drawn = AcrossAllOf(canvasTf, m_keepWhole->GetTransform());
    const Rect other = MirroredUpDown(drawn, across);
    bool turn = false;
    if (!m_turnedOver) {
        turn = HiddenShare(drawn, canvas) > 0 && HiddenShare(other, canvas) < HiddenShare(drawn, canvas);
    } else {
        // Back the way it was made once that is whole with room to spare, so that it does not turn to and fro as it
        // taps and moves. A hand taps within a quarter of its height.
        const float room = drawn.Height() / 4;
        turn = HiddenShare({other.min - Vec2(0, room), other.max + Vec2(0, room)}, canvas) == 0;
    }
    if (turn) {
        const Vec3 scale = turned.LocalScale();
        turned.SetLocalScale({scale.x, -scale.y, scale.z});
        m_turnedOver = !m_turnedOver;
    }
}

} // namespace game
