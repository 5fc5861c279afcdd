/*
 * Lists the servers of the zone chosen by tab and passes a clicked server to GameLogin. Opening
 * rebuilds the tabs from the zones, and each switch refills the list.
 */
#include "ui/login/UIServerList.h"

#include "services/login/GameLogin.h"

namespace game {

void UIServerListTab::FillData(const DataList& datas, int index) {
    Owner().SetName(Format("Tab{0}", index));
    m_zoneName->SetText(datas.At<std::string>(index));
}

void UIServerListItem::FillData(const DataList& datas, int index) {
    m_server = datas.At<GameServer>(index);
    Owner().SetName(Format("Server{0}", m_server.Id));
    m_descText->SetText(m_server.Address);
    m_valueText->SetText(m_server.Name);
    // The zone is read at the click, not now, because SetContent gives it only once the items
    // exist.
    m_button->OnClick().Add(this, [this] { GameLogin::Instance().Server(m_zoneId, m_server.Id); });
}

void UIServerListContent::SetContent(int zoneID) {
    m_serverItems->CreateChildren(GameLogin::Instance().GetServersByZoneID(zoneID));
    for (const Ref<UIServerListItem>& item : m_serverItems->m_grid->GetComponentsInChildren<UIServerListItem>())
        item->SetZoneID(zoneID);
}

EventMap UIServerList::GetUIEventMap() {
    return {{EEventType::ServerList_Show, {this, &UIServerList::Show}},
            {EEventType::ServerList_Hide, {this, &UIServerList::Hide}}};
}

void UIServerList::OnShowed(const IEvent&) {
    m_popup->Show();
    const std::vector<GameZone>& zones = GameLogin::Instance().GetZones();
    std::vector<std::string> names;
    std::ranges::transform(zones, std::back_inserter(names), &GameZone::Name);
    m_zoneTab->SetTabs(std::move(names));
    // The handler holds its own copy of the zones, so an index keeps matching its tab even if
    // GameLogin's list changes.
    m_zoneTab->onSwitch = [content = m_serverListContent, zones](int index) { content->SetContent(zones[index].Id); };
    m_zoneTab->SetIndex(0);
}

} // namespace game
