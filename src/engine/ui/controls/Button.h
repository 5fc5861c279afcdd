/*
 * Raises its event on a pointer click if the button accepts input at that moment, and otherwise
 * drops the click.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
public:
    Event<>& OnClick() { return m_onClick; }

    void OnPointerClick(const PointerEventData&) override {
        if (AcceptsInput())
            m_onClick.Raise();
    }

private:
    Event<> m_onClick;
};

} // namespace engine
