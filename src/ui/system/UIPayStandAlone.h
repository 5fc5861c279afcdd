#pragma once

#include "data/Tables.h"
#include "ui/system/PriceItem.h"
#include "ui/system/UISystemTitlebar.h"

namespace game {

/// Filled from `PAY_STANDALONE_DATA` rows.
class UIPayStandAloneItem final : public PriceItem {
public:
    void FillData(const DataList& datas, int index) override;
    /// No payment takes place yet, and nothing is credited: the entry only looks bought.
    void OnClick_Item();
    void BuyCallback(bool result, const std::string& id);

private:
    Color m_boughtColor;
    PAY_STANDALONE_DATA m_Payitem;
    std::string m_orderID;

    AUTHORED_FIELDS(UIPayStandAloneItem, PriceItem, m_boughtColor)
};

/// The products that are sold without the game server.
class UIPayStandAlone final : public UIBase {
private:
    void OnFirstFrame() override { ListProducts(); }
    void OnShowed(const IEvent&) override { ListProducts(); }
    void ListProducts();

    Ref<UISystemTitlebar> m_titlebar;
    Ref<VormiScrollGrid> m_payItemSg;

    AUTHORED_FIELDS(UIPayStandAlone, UIBase, m_titlebar, m_payItemSg)
};

} // namespace game
