#pragma once

#include "ui/widgets/VormiScrollGrid.h"

namespace game {

/// What the cells of the two payment lists have in common: a button with a price.
class PriceItem : public VormiScrollGridItem {
protected:
    template <class Row>
    void ShowPrice(const Row& product) {
        Owner().SetName(Format("Product{0}", product.ID));
        m_payItemBtn->m_buttonText->SetText(Format("￥ {0}", product.RMB));
    }

    Ref<VormiButton> m_payItemBtn;

    AUTHORED_FIELDS(PriceItem, Component, m_payItemBtn)
};

} // namespace game
