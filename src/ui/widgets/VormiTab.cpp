/*
 * Builds a strip of tabs from data and tracks the selected one by index. A click goes through
 * `Switch`, which turns the tab into its index, to `SetIndex`, where the old highlight is dropped
 * before the new tab is selected.
 */
#include "ui/widgets/VormiTab.h"

#include "framework/helpers/Callbacks.h"

namespace game {

void VormiTabItem::ShowSelectHighLight(bool isShow) {
    m_isHighlit = isShow;
    if (m_selectHighLight)
        m_selectHighLight->Owner().SetActive(isShow);
}

void VormiTab::SetTabs(const DataList& datas) {
    ClearTabs();
    for (int index = 0; index < datas.Count(); ++index) {
        const Ref<VormiTabItem> tab = Instantiate(m_tabPrefab, m_tabRoot);
        tab->Owner().SetActive(true);
        m_tabs.push_back(tab);
        tab->FillData(datas, index);
        AddTabListener(tab);
    }
}

void VormiTab::ClearTabs() {
    VormiUITool::ClearChildren(*m_tabRoot);
    m_tabs.clear();
    // An index kept from the old strip could point past the end of a shorter new one.
    m_index = -1;
}

void VormiTab::AddTabListener(Ref<VormiTabItem> tabItem) {
    tabItem->GetButton()->OnClick().Add(this, [this, tabItem] { Switch(tabItem); });
}

void VormiTab::Switch(Ref<VormiTabItem> tabItem) {
    // A tab that is not found gives the end position, such as 3 in a strip of 3, which `SetIndex`
    // refuses.
    SetIndex(static_cast<int>(std::ranges::find(m_tabs, tabItem) - m_tabs.begin()));
}

void VormiTab::SetIndex(int index) {
    if (index < 0 || index >= TabCount() || index == m_index)
        return;
    if (m_index >= 0)
        m_tabs[m_index]->OnDisSelected();
    // Stored before the calls below, so that they already read the new index.
    m_index = index;
    m_tabs[index]->OnSelected();
    CallIfSet(onSwitch, index);
}

void VormiTab::CreationStep() {
    // What the template shows goes; tabs that a screen has set before the strip first appeared stay.
    if (m_tabs.empty())
        ClearTabs();
}

} // namespace game
