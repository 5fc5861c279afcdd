#pragma once

#include "services/login/config/ServerArgs.h"
#include "ui/popups/UIBase.h"
#include "ui/widgets/VormiPopupFrame.h"
#include "ui/widgets/VormiScrollGrid.h"
#include "ui/widgets/VormiTab.h"

namespace game {

/// Filled from zone names.
class UIServerListTab final : public VormiTabItem {
public:
    void FillData(const DataList& datas, int index) override;

private:
    Ref<VormiText> m_zoneName;

    AUTHORED_FIELDS(UIServerListTab, VormiTabItem, m_zoneName)
};

/// Filled from `GameServer`s. A click chooses its server.
class UIServerListItem final : public VormiScrollGridItem {
public:
    void FillData(const DataList& datas, int index) override;
    void SetZoneID(int zoneID) { m_zoneId = zoneID; }

private:
    Ref<VormiButton> m_button;
    Ref<VormiText> m_descText;
    Ref<VormiText> m_valueText;
    int m_zoneId = 0;
    GameServer m_server;

    AUTHORED_FIELDS(UIServerListItem, Component, m_button, m_descText, m_valueText)
};

class UIServerListContent final : public Component {
public:
    /// Lists the zone's servers, in place of those before.
    void SetContent(int zoneID);

private:
    Ref<VormiScrollGrid> m_serverItems;

    AUTHORED_FIELDS(UIServerListContent, Component, m_serverItems)
};

/// The choice of a server, with a tab for each zone.
class UIServerList final : public UIBase {
private:
    EventMap GetUIEventMap() override;
    void OnShowed(const IEvent& evt) override;

    Ref<VormiTab> m_zoneTab;
    Ref<UIServerListContent> m_serverListContent;
    Ref<VormiPopupFrame> m_popup;

    AUTHORED_FIELDS(UIServerList, UIBase, m_zoneTab, m_serverListContent, m_popup)
};

} // namespace game
