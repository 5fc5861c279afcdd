/*
 * Turns anchors, margins, size and pivot into a local position and a rectangle, and hands changes
 * down the hierarchy. The setters change a field and end in Place, which moves the transform and
 * then places the nearest rect transforms below if its own rectangle has changed. A move made
 * directly on the transform shows up as its distance from m_placed, and Place folds it into
 * m_position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/ui/Projection.h"

namespace engine {

RectTransform& RectTransform::Of(GameObject& object) {
    if (RectTransform* own = object.FindComponent<RectTransform>())
        return *own;
    const Ref<Transform> parent = object.GetTransform().Parent();
    const Rect shared = parent ? RectOf(*parent) : Rect{};
    return *object.AddComponent<RectTransform>([&](RectTransform& added) {
        added.m_anchor = Anchors::Fill();
        // Puts the pivot at the parent's origin, so that the new rectangle matches the parent's
        // without moving the object. A parent from (-30, -10) to (70, 30) gives the pivot (0.3,
        // 0.25).
        if (!shared.IsEmpty())
            added.m_pivot = -shared.min / shared.Size();
    });
}

Rect RectTransform::RectOf(const Transform& node) {
    for (const Transform* at = &node; at; at = at->Parent().Get()) {
        if (const RectTransform* rect = at->Owner().FindComponent<RectTransform>())
            return rect->GetRect();
    }
    return {};
}

Rect RectTransform::GetRect() const {
    const Vec2 size = Size();
    return {-size * Pivot(), size * (1.f - Pivot())};
}

Vec2 RectTransform::Size() const {
    // Anchors that coincide span nothing whatever the parent's size, so the parent need not be
    // looked up. Otherwise a parent 200 wide, full anchors, margins of 10 on both sides and no
    // m_size give a width of 180.
    const bool dependsOnParent = m_anchor.min != m_anchor.max;
    return m_size + (dependsOnParent ? AnchorBox() : Inset({}, m_margin)).Size();
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    // An unset pivot is derived from the anchors, so it has to be fixed before they change.
    m_pivot = Pivot();
    m_anchor = anchors;
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    Place();
}

Vec2 RectTransform::AnchoredPosition() const {
    return m_position + Drift();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    m_position = position;
    // Clears the drift, or Place would add an earlier move of the transform to the position given
    // here.
    m_placed = GetTransform().LocalPosition();
    Place();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    m_size = size;
    Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    m_margin = Vec4(0);
    // With full anchors in a parent 100 wide, offsets of 10 and -10 give an m_size of -20, and so
    // a width of 80.
    m_size = max - min;
    SetAnchoredPosition(min + m_size * Pivot());
}

std::optional<Vec2> RectTransform::ScreenToLocalPoint(Vec2 screenPoint, Ref<Camera> camera) const {
    return ScreenToLocal(GetTransform(), screenPoint, camera);
}

void RectTransform::HierarchyNotice() {
    // An object that kept its pose in the world under a new parent stays there, wherever its anchors now are.
    if (m_childrenPlacedIn && Drift() != Vec2(0))
        SetAnchoredPosition(Vec2(GetTransform().LocalPosition()) - AnchorPoint());
    else
        Place();
}

Rect RectTransform::AnchorBox() const {
    const Ref<Transform> parent = GetTransform().Parent();
    return Inset(PartOf(parent ? RectOf(*parent) : Rect{}, m_anchor.min, m_anchor.max), m_margin);
}

Vec2 RectTransform::AnchorPoint() const {
    return PartOf(AnchorBox(), Pivot(), Pivot()).min;
}

Vec2 RectTransform::Drift() const {
    return Vec2(GetTransform().LocalPosition()) - m_placed;
}

void RectTransform::Place() {
    Transform& node = GetTransform();
    // The drift is measured from the old m_placed, so it must be taken in before that is
    // overwritten. Measured again afterwards, it tells whether the transform has to move.
    m_position += Drift();
    m_placed = AnchorPoint() + m_position;
    if (Drift() != Vec2(0))
        node.SetLocalPosition({m_placed, node.LocalPosition().z});

    // The rectangle is relative to the pivot, so a mere move leaves it equal and the descent stops
    // here.
    if (const Rect rect = GetRect(); rect != m_childrenPlacedIn) {
        m_childrenPlacedIn = rect;
        PlaceChildren(node);
    }
}

// Passes through objects without a rectangle of their own, since those below them are still laid
// out in this one.
void RectTransform::PlaceChildren(const Transform& parent) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (RectTransform* rect = parent.Child(i).Owner().FindComponent<RectTransform>())
            rect->Place();
        else
            PlaceChildren(parent.Child(i));
    }
}

} // namespace engine
