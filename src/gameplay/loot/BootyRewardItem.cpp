/*
 * Colours the money text: one shared text-table entry for a high price, otherwise the row's
 * colour; unparsable text gives the default.
 */
#include "gameplay/loot/BootyRewardItem.h"

#include "data/Lookups.h"

namespace game {

void BootyRewardItem::SetColor(const STOLEN_GOODS_DATA& data) {
    constexpr int kHighPriceColorText = 5010005;
    const std::string& text = m_isHighPrice ? DICT_CONSTANT_TEXT::Para()[kHighPriceColorText].VALUE3 : data.TX_COLOR;
    m_txColor = Color::Parse(text).value_or(Color{});
}

} // namespace game
