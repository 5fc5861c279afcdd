#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Lets the pointer and the wheel move its content within the content's parent, which should have a `RectMask`.
/// A flick glides on, and content pulled past its end springs back.
class ScrollRect final : public Component, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> Content() const { return m_content; }

    void Validate() const override;
    void LateStep() override;
    void DisableStep() override;
    void OnDragPossible(const PointerEventData&) override { m_velocity = Vec2(0); }
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData&) override { m_drag.reset(); }
    void OnScroll(const PointerEventData& event) override;

private:
    struct Drag {
        Vec2 grip;         ///< From the pointer to the content's position.
        Vec2 lastPosition; ///< The content's, a frame ago.
    };

    Vec2 Axes() const { return {m_horizontal, m_vertical}; }
    const Transform& Viewport() const { return *m_content->GetTransform().Parent(); }
    Vec2 PointerInViewport(const PointerEventData& event) const;
    /// How far the content would be past its ends at that anchored position.
    Vec2 Overshoot(Vec2 position) const;
    void Glide(float seconds);

    Ref<RectTransform> m_content;
    bool m_horizontal = false;
    bool m_vertical = true;

    std::optional<Drag> m_drag;
    Vec2 m_velocity{0};

    AUTHORED_FIELDS(ScrollRect, Component, m_content, m_horizontal, m_vertical)
};

} // namespace engine
