/*
 * Flips a toggle on a click and, within a group, hands the choice from one toggle to the next.
 */
#include "engine/ui/controls/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == m_isOn)
        return;
    m_isOn = on;
    Apply();
    m_onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (AcceptsInput())
        SetIsOn(m_group || !m_isOn);
}

void Toggle::Apply() {
    if (m_checkmark)
        m_checkmark->SetActive(m_isOn);
    if (!m_isOn || !m_group)
        return;
    // The group names this toggle first; the previous one's Apply then returns early, being off.
    const Ref<Toggle> previous = std::exchange(m_group->m_chosen, this).As<Toggle>();
    if (previous && previous != this)
        previous->SetIsOn(false);
}

} // namespace engine
