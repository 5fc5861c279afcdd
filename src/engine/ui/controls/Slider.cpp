/*
 * Turns a pointer's position along a track into a value, and the value back into the place of the
 * fill and the handle. A press counts as a first drag; OnDrag goes through SetValue, which clamps,
 * moves the parts and then raises the event.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Projection.h"

namespace engine {

void Slider::SetValue(float value) {
    value = std::isnan(value) ? m_minValue : std::clamp(value, m_minValue, m_maxValue);
    if (value == m_value)
        return;
    m_value = value;
    PlaceParts();
    m_onValueChanged.Raise(value);
}

float Slider::NormalizedValue() const {
    return Clamp01((m_value - m_minValue) / (m_maxValue - m_minValue));
}

void Slider::Validate() const {
    // The negated test also rejects a NaN limit, and NormalizedValue divides by this difference.
    if (!(m_minValue < m_maxValue))
        throw ContentError("a slider's minValue must be below its maxValue");
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    const Ref<RectTransform> part = m_handle ? m_handle : m_fill;
    if (!part || !AcceptsInput())
        return;
    // Anchors are shares of the parent, so the pointer is measured there: 50 into a width of 200,
    // with a range of 0 to 10, gives 2.5.
    const Transform& track = *part->GetTransform().Parent();
    const Rect rect = RectTransform::RectOf(track);
    if (const std::optional<Vec2> point = ScreenToLocal(track, event.position, Canvas::CameraOf(Owner())))
        SetValue(Lerp(m_minValue, m_maxValue, (point->x - rect.min.x) / rect.Width()));
}

void Slider::PlaceParts() {
    const float share = NormalizedValue();
    if (m_fill)
        m_fill->SetAnchors({{0, 0}, {share, 1}});
    if (m_handle)
        m_handle->SetAnchors(Anchors::At({share, 0.5f}));
}

} // namespace engine
