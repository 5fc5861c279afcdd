#pragma once

#include "engine/ui/PointerEvents.h"

namespace engine {

/// What a control and everything on it is multiplied by, in each of its states.
struct ColorBlock {
    Color normal;
    Color pressed{0.86f, 0.86f, 0.9f, 1};
    Color disabled{0.8f, 0.8f, 0.85f, 1};
};
BOOST_DESCRIBE_STRUCT(ColorBlock, (), (normal, pressed, disabled))

/// The base of the controls: it darkens and gives under the finger, and springs back. That look is a function of
/// the time, so a control costs nothing in a frame that is not drawn.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// Whether it answers the pointer now: active, interactable, and in no group that forbids it.
    bool AcceptsInput() const;

    const ColorBlock& Colors() const { return m_colors; }
    void SetColors(const ColorBlock& colors) { m_colors = colors; }
    void SetPressedScale(float scale) { m_pressedScale = scale; }

    /// How it is drawn at this moment.
    Color Tint() const;
    float Squeeze() const { return 1 + (m_pressedScale - 1) * PressDepth(); }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void DisableStep() override;

protected:
    explicit Selectable(float pressedScale = 0.92f) : m_pressedScale(pressedScale) {}

private:
    /// 0 at rest and 1 fully pressed; a little below 0 while it springs back.
    float PressDepth() const;
    void SetPressed(bool pressed);

    bool m_interactable = true;
    ColorBlock m_colors;
    float m_pressedScale;

    bool m_pressed = false;
    bool m_wasPressed = false;
    double m_changedAt = 0;

    AUTHORED_FIELDS(Selectable, Component, m_interactable, m_colors, m_pressedScale)
};

} // namespace engine
