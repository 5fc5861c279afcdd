#pragma once

#include "engine/core/Event.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

/// Of the toggles that name it at most one is on, and a click cannot switch that one off.
class ToggleGroup final : public Component {
private:
    friend class Toggle;

    Ref<Component> m_chosen;
};

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return m_isOn; }
    /// A change is announced, whoever makes it.
    void SetIsOn(bool on);
    Event<bool>& OnValueChanged() { return m_onValueChanged; }

    void CreationStep() override { Apply(); }
    void OnPointerClick(const PointerEventData& event) override;

private:
    void Apply();

    bool m_isOn = false;
    Ref<GameObject> m_checkmark; ///< Active while it is on.
    Ref<ToggleGroup> m_group;
    Event<bool> m_onValueChanged;

    AUTHORED_FIELDS(Toggle, Selectable, m_isOn, m_checkmark, m_group)
};

} // namespace engine
