/*
 * Moves the content by its anchored position, driven by drags, the wheel and a glide. During a
 * drag the pointer events place the content while LateStep only learns its speed; after the drag,
 * Glide carries on with that speed. All three consult Overshoot: a drag follows part of the
 * excess, the wheel cuts it off, and the glide springs back from it.
 */
#include "engine/ui/controls/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Projection.h"

namespace engine {
namespace {

/// Rates at which a glide slows down, content past its end stops and comes back, and the speed of a drag is learnt.
constexpr float kFriction = 2.5f;
constexpr float kBraking = 30;
constexpr float kSpring = 12;
constexpr float kTracking = 20;
/// The share of a pull past the end that the content follows.
constexpr float kGive = 0.35f;
constexpr float kRestSpeed = 5;
constexpr float kUnitsPerNotch = 120;

// The share left after a time, independent of the frame rate: two steps of 0.01 seconds multiply
// to the same as one of 0.02.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

} // namespace

void ScrollRect::Validate() const {
    if (!m_content || !m_content->GetTransform().Parent())
        throw ContentError("a scroll view needs content inside a viewport");
}

void ScrollRect::LateStep() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0)
        return;
    if (m_drag) {
        const Vec2 position = m_content->AnchoredPosition();
        const Vec2 velocity = (position - std::exchange(m_drag->lastPosition, position)) / seconds;
        // Smooths out uneven pointer movement: at 60 frames a second about 72% of the old speed is
        // kept each frame.
        m_velocity = Lerp(velocity, m_velocity, Decay(kTracking, seconds));
    } else {
        Glide(seconds);
    }
}

void ScrollRect::DisableStep() {
    m_drag.reset();
    m_velocity = Vec2(0);
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    const Vec2 position = m_content->AnchoredPosition();
    // Keeping the distance to the pointer stops the content from jumping to it. On a locked axis
    // the pointer counts as 0, so the content keeps its position there.
    m_drag = Drag{position - PointerInViewport(event) * Axes(), position};
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (!m_drag)
        return;
    const Vec2 pulledTo = m_drag->grip + PointerInViewport(event) * Axes();
    // A pull of 100 past the end moves the content 35 past it.
    m_content->SetAnchoredPosition(pulledTo - Overshoot(pulledTo) * (1 - kGive));
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    // A view that scrolls only sideways takes the vertical wheel as well: one notch of y becomes
    // -1 in x, which moves the content by +120.
    const Vec2 notches = m_vertical ? event.scroll : Vec2(event.scroll.x - event.scroll.y, 0);
    const Vec2 position = m_content->AnchoredPosition() - notches * Axes() * kUnitsPerNotch;
    m_content->SetAnchoredPosition(position - Overshoot(position));
    m_velocity = Vec2(0);
}

Vec2 ScrollRect::PointerInViewport(const PointerEventData& event) const {
    return ScreenToLocal(Viewport(), event.position, Canvas::CameraOf(Owner())).value_or(Vec2(0));
}

Vec2 ScrollRect::Overshoot(Vec2 position) const {
    const Rect view = RectTransform::RectOf(Viewport());
    // The local position less the anchored one is the anchor point, so this is where the pivot
    // would be in the viewport's space.
    const Vec2 pivot = Vec2(m_content->GetTransform().LocalPosition()) + position - m_content->AnchoredPosition();
    // Content smaller than the view counts as just as large, and so rests against the side that its pivot is on.
    const Vec2 size = glm::max(m_content->Size(), view.Size());
    const Vec2 min = pivot - size * m_content->Pivot();
    // Positive for a gap at the lower or left end, negative at the other, so subtracting it brings
    // the content back. In a view from 0 to 100, content 300 long that starts at 20 gives 20, and
    // at -220 gives -20. As the size is at least the view's, both terms cannot apply on one axis.
    return (glm::max(min - view.min, 0.f) + glm::min(min + size - view.max, 0.f)) * Axes();
}

void ScrollRect::Glide(float seconds) {
    const Vec2 position = m_content->AnchoredPosition() + m_velocity * seconds;
    const Vec2 overshoot = Overshoot(position);
    const bool isInside = glm::length(overshoot) < 0.01f;
    if (isInside && glm::length(m_velocity) < kRestSpeed) {
        m_velocity = Vec2(0);
        return;
    }
    m_velocity *= Decay(isInside ? kFriction : kBraking, seconds);
    // At 60 frames a second this takes back about 18% of the overshoot each frame.
    m_content->SetAnchoredPosition(position - overshoot * (1 - Decay(kSpring, seconds)));
}

} // namespace engine
