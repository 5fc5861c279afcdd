#pragma once

#include "data/Tables.h"
#include "ui/system/PriceItem.h"
#include "ui/system/UISystemTitlebar.h"

namespace game {

/// Filled from `PAY_DATA` rows. It cannot be bought yet.
class UIPayItem final : public PriceItem {
public:
    void FillData(const DataList& datas, int index) override { ShowPrice(m_Payitem = datas.At<PAY_DATA>(index)); }

private:
    PAY_DATA m_Payitem;
};

/// The products that the game server sells, and two buttons for trying out a channel's payment with fixed values.
class UIPay final : public UIBase {
private:
    void OnCreated() override { ShowSelf(); }
    void OnFirstFrame() override { UIEvents(); }
    void OnShowed(const IEvent& evt) override;
    void UIEvents();

    Ref<UISystemTitlebar> m_titlebar;
    Ref<VormiButton> m_payBtn;
    Ref<VormiButton> m_submitRoleDataBtn;
    Ref<VormiScrollGrid> m_payItemSg;

    AUTHORED_FIELDS(UIPay, UIBase, m_titlebar, m_payBtn, m_submitRoleDataBtn, m_payItemSg)
};

} // namespace game
