#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

/// A value from left to right. The fill and the handle each move within their parent's rectangle.
class Slider final : public Selectable, public IDragHandler {
public:
    Slider() : Selectable(1) {}

    float GetValue() const { return m_value; }
    /// Held to the range; what is no number counts as the minimum. A change is announced, whoever makes it.
    void SetValue(float value);
    float NormalizedValue() const;
    Event<float>& OnValueChanged() { return m_onValueChanged; }

    void Validate() const override;
    void CreationStep() override { PlaceParts(); }
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    void PlaceParts();

    float m_value = 0;
    float m_minValue = 0;
    float m_maxValue = 1;
    Ref<RectTransform> m_fill;
    Ref<RectTransform> m_handle;
    Event<float> m_onValueChanged;

    AUTHORED_FIELDS(Slider, Selectable, m_value, m_minValue, m_maxValue, m_fill, m_handle)
};

} // namespace engine
