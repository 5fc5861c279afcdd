#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Anchors.h"

namespace engine {

class Camera;

/// An object's rectangle within its parent's. It keeps the object's local x and y, which are those of the pivot;
/// moving the transform itself moves the rectangle too. An object without one shares its parent's rectangle.
class RectTransform final : public Component {
public:
    /// The object's own; one that fills the parent is added when it has none.
    static RectTransform& Of(GameObject& object);
    /// The rectangle of any object, in its own space.
    static Rect RectOf(const Transform& node);

    /// In the object's own space, where the pivot is the origin.
    Rect GetRect() const;
    Vec2 Size() const;

    const Anchors& GetAnchors() const { return m_anchor; }
    /// The pivot stays what it was.
    void SetAnchors(const Anchors& anchors);
    /// As a fraction of the rectangle. Unless one is given it is the middle of the anchors: `top` hangs from the top.
    Vec2 Pivot() const { return m_pivot.value_or(m_anchor.Middle()); }
    void SetPivot(Vec2 pivot);
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return m_size; }
    void SetSizeDelta(Vec2 size);
    /// Sets the size whatever the anchors.
    void SetSize(Vec2 size) { SetSizeDelta(m_size + size - Size()); }
    /// Puts its lower left and upper right corners at these offsets from those of the anchors.
    void SetOffsets(Vec2 min, Vec2 max);

    /// Where a screen point falls in the object's space, seen through `camera` (none for an overlay canvas).
    /// Nothing when the object is edge-on, behind the camera or scaled to nothing.
    std::optional<Vec2> ScreenToLocalPoint(Vec2 screenPoint, Ref<Camera> camera) const;

    void CreationStep() override { Place(); }
    void HierarchyNotice() override;

private:
    Rect AnchorBox() const;
    Vec2 AnchorPoint() const;
    /// How far the transform has been moved since it was last placed.
    Vec2 Drift() const;
    void Place();
    static void PlaceChildren(const Transform& parent);

    Anchors m_anchor;
    Vec4 m_margin{0}; ///< Draws the anchors in: left, bottom, right, top.
    std::optional<Vec2> m_pivot;
    Vec2 m_position{0};
    Vec2 m_size{0};
    Vec2 m_placed{0};
    std::optional<Rect> m_childrenPlacedIn;

    AUTHORED_FIELDS(RectTransform, Component, m_anchor, m_margin, m_pivot, m_position, m_size, m_placed)
};

} // namespace engine
