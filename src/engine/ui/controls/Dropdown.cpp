/*
 * Shows the chosen option as a caption and builds the list of options anew each time it opens.
 * Open creates a sheet under the root canvas, moves a copy of the list onto it and fills that with
 * a toggle for each option; Close destroys the sheet. A pick goes through SetValue, so it updates
 * the caption and raises the change event just as a change from code does.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"

namespace engine {
namespace {

/// Moves a rectangle up or down as far as it takes to lie within its parent.
void KeepInside(RectTransform& rect) {
    const Transform& node = rect.GetTransform();
    const Rect outer = RectTransform::RectOf(*node.Parent());
    // Each distance is positive only where the rectangle sticks out: a lower edge at -30 in a
    // parent that starts at 0 moves it up by 30.
    const float below = outer.min.y - (node.LocalPosition().y + rect.GetRect().min.y);
    const float above = node.LocalPosition().y + rect.GetRect().max.y - outer.max.y;
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, std::max(below, 0.f) - std::max(above, 0.f)));
}

} // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    m_options = std::move(options);
    // No event is raised here, even if the value moves: going from five options to two turns 4
    // into 1 silently.
    m_value = Clamped(m_value);
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    if (Clamped(index) == m_value)
        return;
    m_value = Clamped(index);
    ShowCaption();
    m_onValueChanged.Raise(m_value);
}

void Dropdown::Open() {
    const Ref<Canvas> canvas = Canvas::RootOf(Owner());
    if (m_openList || !canvas)
        return;
    // The list hangs from a sheet over the whole canvas, which closes it when it is clicked.
    m_openList = GameObject::Create("closeList", canvas->GetTransform());
    m_openList->AddComponent<Graphic>();
    const Ref<Button> sheet = m_openList->AddComponent<Button>();
    sheet->SetPressedScale(1);
    sheet->SetColors({.pressed = Color{}});
    sheet->OnClick().Add(this, &Dropdown::Close);

    RectTransform& list = *Instantiate(m_list, m_list->GetTransform().Parent());
    list.Owner().SetActive(true);
    // Size and position are read while the copy is still under the original's parent, on which
    // both may depend. The size is set again only after the anchors, because SetSize works out its
    // delta from the size they give.
    const Vec2 size = list.Size();
    const Vec3 position = list.GetTransform().Position();
    list.GetTransform().SetParent(m_openList->GetTransform(), false);
    list.SetAnchors({});
    list.SetSize(size);
    list.GetTransform().SetPosition(position);
    KeepInside(list);
    AddEntries(list.Owner());
}

void Dropdown::Close() {
    // The member is emptied before the object is destroyed, so a nested call to Close would not
    // pass on the same object again.
    Destroy(std::exchange(m_openList, {}));
}

void Dropdown::Validate() const {
    if (!m_caption || !m_list || !m_list->GetComponentInChildren<Toggle>(true))
        throw ContentError("a drop-down needs a caption, and a list with a toggle in it");
}

void Dropdown::DisableStep() {
    Selectable::DisableStep();
    Close();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (AcceptsInput())
        Open();
}

int Dropdown::Clamped(int index) const {
    // With no options the upper bound is -1, and the outer max still gives 0.
    return std::max(0, std::min(index, int(m_options.size()) - 1));
}

void Dropdown::ShowCaption() {
    m_caption->SetText(m_options.empty() ? "" : m_options[Clamped(m_value)]);
}

void Dropdown::AddEntries(GameObject& list) {
    const Ref<Toggle> pattern = list.GetComponentInChildren<Toggle>(true);
    for (int i = 0; i < int(m_options.size()); ++i) {
        const Ref<Toggle> entry = Instantiate(pattern, pattern->GetTransform().Parent());
        entry->Owner().SetName("option" + std::to_string(i));
        entry->GetComponentInChildren<Label>()->SetText(m_options[i]);
        // Set before the handler is added, so that marking the current option does not count as a
        // pick.
        entry->SetIsOn(i == m_value);
        // The toggle's new state is ignored: a click that switches the chosen option off is a pick
        // as well.
        entry->OnValueChanged().Add(this, [this, i](bool) {
            Close();
            SetValue(i);
            m_onChosen.Raise(i);
        });
    }
    // The pattern stands for no option, so it is hidden once the copies exist.
    pattern->Owner().SetActive(false);
}

} // namespace engine
