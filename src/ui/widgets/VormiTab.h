#pragma once

#include "ui/widgets/BasicWidgets.h"
#include "ui/widgets/DataList.h"

namespace game {

/// The base of the pages behind a tab strip.
class VormiTabContent : public Component {
public:
    virtual void SwitchTab(int index) = 0;
};

/// The base of a strip's buttons.
class VormiTabItem : public VormiUIBase {
public:
    VormiTabItem() : VormiUIBase("VormiLogic - Tab") {}

    virtual void FillData(const DataList& data, int index) = 0;
    virtual void OnSelected() { ShowSelectHighLight(true); }
    void OnDisSelected() { ShowSelectHighLight(false); }
    void ShowSelectHighLight(bool isShow);
    Ref<Button> GetButton() const { return m_button->m_button; }

    void CreationStep() override { ShowSelectHighLight(m_isHighlit); }

protected:
    Ref<VormiButton> m_button;
    Ref<VormiImage> m_selectHighLight;

private:
    bool m_isHighlit = false; ///< A tab can be selected while its strip is still hidden.

    AUTHORED_FIELDS(VormiTabItem, Component, m_button, m_selectHighLight)
};

using OnSwitch = std::function<void(int index)>;

/// A strip of tabs, of which at most one is selected.
class VormiTab final : public VormiUIBase {
public:
    VormiTab() : VormiUIBase("VormiLogic - Tab") {}

    /// Replaces the tabs with one for each entry, and selects none.
    void SetTabs(const DataList& datas);
    void ClearTabs();
    void AddTabListener(Ref<VormiTabItem> tabItem);
    /// Does nothing for the selected tab, or for one that is not in the strip.
    void Switch(Ref<VormiTabItem> tabItem);

    /// -1 while none is selected.
    int Index() const { return m_index; }
    void SetIndex(int index);
    int TabCount() const { return static_cast<int>(m_tabs.size()); }

    void CreationStep() override;

    OnSwitch onSwitch;

private:
    Ref<Transform> m_tabRoot;
    Ref<VormiTabItem> m_tabPrefab;
    int m_index = -1;
    std::vector<Ref<VormiTabItem>> m_tabs;

    AUTHORED_FIELDS(VormiTab, Component, m_tabRoot, m_tabPrefab)
};

} // namespace game
