/*
 * Lists the standalone products and recolors an entry's button when it is clicked. A click leads
 * straight to `BuyCallback` with a fixed result of true.
 */
#include "ui/system/UIPayStandAlone.h"

#include "data/Lookups.h"
#include "foundation/logging/Debugger.h"
#include "ui/system/RowsOf.h"

namespace game {

void UIPayStandAloneItem::FillData(const DataList& datas, int index) {
    // The row is copied into the cell because the click comes later and needs its id then, when
    // the list passed in may be gone.
    m_Payitem = datas.At<PAY_STANDALONE_DATA>(index);
    ShowPrice(m_Payitem);
    m_payItemBtn->OnClick().Add(this, &UIPayStandAloneItem::OnClick_Item);
}

void UIPayStandAloneItem::OnClick_Item() {
    const std::string id = std::to_string(m_Payitem.ID);
    Debugger::LogError(id);
    Debugger::LogWarning("单机支付逻辑");
    BuyCallback(true, id);
}

void UIPayStandAloneItem::BuyCallback(bool result, const std::string&) {
    Debugger::Log("buy res{0}", result);
    if (result)
        m_payItemBtn->SetDefaultColor(m_boughtColor);
}

void UIPayStandAlone::ListProducts() {
    m_payItemSg->CreateChildren(RowsOf(DICT_PAY_STANDALONE::Para()));
}

} // namespace game
