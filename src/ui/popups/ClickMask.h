#pragma once

#include "engine/ui/PointerEvents.h"
#include "foundation/Engine.h"
#include "framework/helpers/Callbacks.h"

namespace game {

/// Reports a click anywhere on its graphic. With `m_takesPress` set, only a click whose press began while it held.
class ClickMask final : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    void OnPointerDown(const PointerEventData&) override { m_pressTaken = m_takesPress && m_takesPress(); }
    void OnPointerClick(const PointerEventData&) override {
        if (!m_takesPress || std::exchange(m_pressTaken, false))
            CallIfSet(m_onClick);
    }

    std::function<void()> m_onClick;
    std::function<bool()> m_takesPress;

private:
    bool m_pressTaken = false;
};

} // namespace game
