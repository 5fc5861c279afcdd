/*
 * Decides whether a control may be used and works out the tint that shows a press. Pointer events
 * store just the pressed state and the time it changed, from which PressDepth derives the
 * animation whenever it is asked.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.3f;

} // namespace

bool Selectable::AcceptsInput() const {
    for (const Transform* node = &GetTransform(); node; node = node->Parent().Get()) {
        if (const auto* group = node->Owner().FindComponent<CanvasGroup>(); group && !group->Interactable())
            return false;
    }
    return m_interactable && IsActiveAndEnabled();
}

Color Selectable::Tint() const {
    return m_interactable ? Lerp(m_colors.normal, m_colors.normal * m_colors.pressed, PressDepth()) : m_colors.disabled;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    SetPressed(AcceptsInput());
}

void Selectable::OnPointerUp(const PointerEventData&) {
    SetPressed(false);
}

void Selectable::DisableStep() {
    m_pressed = false;
    // Forgetting the press also drops a release under way, so the depth is 0 when the control
    // returns.
    m_wasPressed = false;
}

float Selectable::PressDepth() const {
    if (!m_wasPressed)
        return 0;
    const auto elapsed = float(Time::Real() - m_changedAt);
    if (m_pressed)
        return Clamp01(elapsed / kPressSeconds);
    // The spring starts from the bottom however short the tap was, so that every tap is seen.
    const float t = Clamp01(elapsed / kReleaseSeconds);
    // Falls from 1 through 0 at a third of the time, swings to about -0.35 halfway and settles at
    // 0.
    return (1 - t) * std::cos(t * 1.5f * kPi);
}

void Selectable::SetPressed(bool pressed) {
    // A repeated state must not restart the timing, and a release without a press must not start
    // the spring.
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    m_wasPressed = true;
    m_changedAt = Time::Real();
}

} // namespace engine
