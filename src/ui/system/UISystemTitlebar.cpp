/*
 * Runs the title bar of a system screen: a title looked up by `m_type`, an entry for each currency
 * item and a button that returns to `MainHome`. The title and the entries are refreshed in
 * `OnShowed`, each only if its own object is active.
 */
#include "ui/system/UISystemTitlebar.h"

#include "data/Lookups.h"
#include "foundation/logging/Debugger.h"
#include "foundation/resources/ResLoader.h"
#include "framework/root/GameRoot.h"

namespace game {

void UIResourceItem::SetResource(int itemID) {
    m_itemID = itemID;
    const ITEMS_DATA* item = DICT_ITEMS::Para().Find(itemID);
    // For an unknown item or one without an icon, the image keeps the sprite it has.
    if (item && !item->ICON.empty())
        m_icon->m_image->SetSprite(ResLoader::Load<Sprite>(item->ICON));
    ShowSelf();
}

void UIResourceItem::OnFirstFrame() {
    // The buy button is optional, so an entry without one is valid.
    if (m_buyBtn)
        m_buyBtn->OnClick().Add(this, &UIResourceItem::BuyResource);
    ShowSelf();
}

const GAME_SYSTEM_INFO_DATA* UISystemTitlebar::GetSystemData() const {
    const int id = static_cast<int>(m_type);
    const GAME_SYSTEM_INFO_DATA* system = DICT_GAME_SYSTEM_INFO::Para().Find(id);
    // A missing row is logged and returned as null, which the caller has to check; `OnShowed` then
    // sets an empty title.
    if (!system)
        Debugger::LogError("[UITitlebar] 请检查DICT_GAME_SYSTEM_INFO表，系统id={0}不存在", id);
    return system;
}

void UISystemTitlebar::ShowResources() {
    // Without this, each showing would add the currencies once more beside the old entries.
    m_resourceParent->CleanChildren();
    for (const ITEMS_DATA& item : DICT_ITEMS::Para()) {
        if (item.TYPE == kCurrencyItemType)
            m_resourceParent->AddChild<UIResourceItem>(m_resourcePrefab->Owner())->SetResource(item.ID);
    }
    m_resourceParent->Owner().SetActive(true);
}

void UISystemTitlebar::OnClicked_Return() {
    GameRoot::SwitchToState(EGameStateType::MainHome);
}

void UISystemTitlebar::OnFirstFrame() {
    m_returnBtn->OnClick().Add(this, &UISystemTitlebar::OnClicked_Return);
    ShowSelf();
}

void UISystemTitlebar::OnShowed(const IEvent&) {
    // A bar whose label is inactive skips the lookup as well, so it logs no error for a missing
    // row.
    if (m_titleLabel->Owner().ActiveSelf()) {
        const GAME_SYSTEM_INFO_DATA* system = GetSystemData();
        m_titleLabel->SetText(system ? std::string(system->NAME) : "");
    }
    if (m_resourceParent->Owner().ActiveSelf())
        ShowResources();
}

} // namespace game
