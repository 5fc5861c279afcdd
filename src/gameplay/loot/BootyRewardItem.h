#pragma once

#include "foundation/Engine.h"
#include "player/ObjItem.h"

namespace game {

struct STOLEN_GOODS_DATA;

/// What a delivery pays, and the colour of its money text.
struct BootyRewardItem {
    void SetColor(const STOLEN_GOODS_DATA& data);
    EItemId ItemId() const { return static_cast<EItemId>(m_rewardItem.ItemID); }
    /// Any other item is credited as gold.
    bool IsDiamond() const { return ItemId() == EItemId::Diamond; }

    ObjItem m_rewardItem;
    bool m_isHighPrice = false;
    Color m_txColor;
};

} // namespace game
