#pragma once

#include "framework/root/EGameStateType.h"
#include "ui/popups/UIBase.h"
#include "ui/widgets/BasicWidgets.h"

namespace game {

struct GAME_SYSTEM_INFO_DATA;

/// The item type of the currencies: the title bar shows exactly those, and the bag leaves them out.
inline constexpr int kCurrencyItemType = 9;

/// One currency of the title bar. So far it shows the icon only.
class UIResourceItem final : public UIBase {
public:
    void SetResource(int itemID);
    void UpdateResource() {}
    void BuyResource() {}

private:
    void OnFirstFrame() override;

    Ref<VormiImage> m_icon;
    Ref<VormiText> m_count;
    Ref<VormiButton> m_buyBtn; ///< Optional.
    int m_itemID = 0;

    AUTHORED_FIELDS(UIResourceItem, UIBase, m_icon, m_count, m_buyBtn)
};

/// The top of a system screen: the way back, the title and the currencies.
class UISystemTitlebar final : public UIBase {
public:
    /// Null, with an error in the log, when the table has no row for `m_type`.
    const GAME_SYSTEM_INFO_DATA* GetSystemData() const;
    void ShowResources();
    void OnClicked_Return();

private:
    void OnFirstFrame() override;
    void OnShowed(const IEvent& evt) override;

    Ref<VormiText> m_titleLabel;
    Ref<VormiButton> m_returnBtn;
    Ref<VormiGrid> m_resourceParent;
    Ref<UIResourceItem> m_resourcePrefab;
    EGameStateType m_type = EGameStateType::None; ///< Whose title it shows.

    AUTHORED_FIELDS(UISystemTitlebar, UIBase, m_titleLabel, m_returnBtn, m_resourceParent, m_resourcePrefab, m_type)
};

} // namespace game
