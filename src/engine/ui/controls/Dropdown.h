#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"

namespace engine {

/// Shows the chosen one of its options; a click opens the list of them all over the rest of the canvas.
/// The entries of the open list are named "option0", "option1" and so on.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    Dropdown() : Selectable(0.97f) {}

    const std::vector<std::string>& Options() const { return m_options; }
    void SetOptions(std::vector<std::string> options);
    int GetValue() const { return m_value; }
    /// Held to the options. A change is announced, whoever makes it.
    void SetValue(int index);
    Event<int>& OnValueChanged() { return m_onValueChanged; }
    /// A click on an option of the open list, the chosen one too; after the change, if it made one.
    Event<int>& OnChosen() { return m_onChosen; }

    void Open();
    void Close();

    void Validate() const override;
    void CreationStep() override { ShowCaption(); }
    void DisableStep() override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    int Clamped(int index) const;
    void ShowCaption();
    void AddEntries(GameObject& list);

    std::vector<std::string> m_options;
    int m_value = 0;
    Ref<Label> m_caption;
    /// Inactive, and copied on opening. The one toggle in it is copied in turn for each option.
    Ref<RectTransform> m_list;

    Ref<GameObject> m_openList;
    Event<int> m_onValueChanged;
    Event<int> m_onChosen;

    AUTHORED_FIELDS(Dropdown, Selectable, m_options, m_value, m_caption, m_list)
};

} // namespace engine
