#pragma once

#include "engine/render/Material.h"
#include "foundation/Engine.h"

namespace game {

struct SHOP_DIAMOND_DATA;
struct SHOP_MONEY_DATA;

/// Shows the selected goods on the stand of the shop's open page. A missing row changes nothing.
class UIShopModel final : public Component {
public:
    void OnSelectShopItem(const SHOP_MONEY_DATA* row);
    void OnSelectShopItem(const SHOP_DIAMOND_DATA* row);
    /// As something not owned yet.
    void OnSelectShopItemSelling(const SHOP_DIAMOND_DATA* row);

private:
    void ChangeModel(int assetBundleId, bool bought);

    Ref<Material> m_lockMat;

    AUTHORED_FIELDS(UIShopModel, Component, m_lockMat)
};

} // namespace game
