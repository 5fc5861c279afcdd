#pragma once

#include "framework/helpers/Callbacks.h"
#include "ui/widgets/BasicWidgets.h"

namespace game {

/// On or off, shown as one of two images; a click flips it.
class VormiSwitch final : public VormiUIBase, public IPointerClickHandler {
public:
    VormiSwitch() : VormiUIBase("VormiLogic - Switch") {}

    bool GetValue() const { return m_value; }
    /// Calls `onValueChange` even when the value stays the same.
    void SetValue(bool value) {
        m_value = value;
        m_onImage->Owner().SetActive(value);
        m_offImage->Owner().SetActive(!value);
        CallIfSet(onValueChange, value);
    }

    void OnPointerClick(const PointerEventData&) override { SetValue(!m_value); }

    std::function<void(bool)> onValueChange;

private:
    Ref<VormiImage> m_onImage;
    Ref<VormiImage> m_offImage;
    bool m_value = false;

    AUTHORED_FIELDS(VormiSwitch, Component, m_onImage, m_offImage, m_value)
};

} // namespace game
