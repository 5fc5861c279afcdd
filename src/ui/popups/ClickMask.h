#pragma once

#include "engine/ui/PointerEvents.h"
#include "foundation/Engine.h"
#include "framework/helpers/Callbacks.h"

namespace game {

/// Reports a click anywhere on its graphic.
class ClickMask final : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData&) override { CallIfSet(m_onClick); }

    std::function<void()> m_onClick;
};

} // namespace game
