#pragma once

#include "data/Lookups.h"
#include "engine/ui/Image.h"
#include "ui/ScreenTools.h"
#include "ui/popups/UIBase.h"

namespace game {

enum class EShopPageType { None, Buff, Car, Boss };

enum class EShopItemStateType {
    None,
    Selling, ///< Not owned.
    Bought,  ///< Owned, but not in use.
    Using,
};

/// The page on which a row is sold. `None` for one that grants nothing, or a car or boss that does not exist.
EShopPageType PageOf(const SHOP_DIAMOND_DATA& row);

/// A tile of the shop; a click selects it. Its object is named "Item" and its row's id.
class UIShopItemBase : public UIBase, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData& event) override;
    void OnSelect() { VE3Zuduze::SetObjActive(m_selectObj, true); }
    void CancelSelect() { VE3Zuduze::SetObjActive(m_selectObj, false); }

private:
    Ref<GameObject> m_selectObj;

    AUTHORED_FIELDS(UIShopItemBase, UIBase, m_selectObj)
};

/// A pack of diamonds. It shows a price, but is granted without payment.
class UIShopItem_Money final : public UIShopItemBase {
public:
    void Init(const SHOP_MONEY_DATA* data);
    void Buy();
    std::string PriceText() const;

    const SHOP_MONEY_DATA* m_DATA = nullptr;

private:
    void OnCreated() override;

    Ref<Image> m_shopIcon;
    Ref<Label> m_shopName;
    Ref<Label> m_shopDesc;
    Ref<Button> m_buyBtn;
    Ref<Label> m_moneyTx;

    AUTHORED_FIELDS(UIShopItem_Money, UIShopItemBase, m_shopIcon, m_shopName, m_shopDesc, m_buyBtn, m_moneyTx)
};

/// Something that is sold for diamonds.
class UIShopItem_Goods : public UIShopItemBase {
public:
    /// Takes a row that has a page.
    virtual void Init(const SHOP_DIAMOND_DATA* data);
    virtual void RefreshUI() = 0;
    /// Whether the shop's buy button has anything to do for it.
    virtual bool CanAct() const = 0;
    /// Whether its name and its look are shown.
    virtual bool IsRevealed() const = 0;

    /// False, and nothing changes, when it is owned already or the diamonds do not suffice.
    bool Buy();
    int ItemId() const { return m_DATA->COMMODITY[0]; }
    bool IsOwned() const;
    bool EnoughMoneyToBuy() const;

    const SHOP_DIAMOND_DATA* m_DATA = nullptr;
    /// A buff keeps its state here too, so that the shop's button reads every kind of tile alike.
    EShopItemStateType m_shopItemState = EShopItemStateType::None;

protected:
    EventMap GetUIEventMap() override;
    bool OnChange(const IEvent& evt);

    Ref<Image> m_shopItemIcon;
    Ref<Label> m_shopItemName;
    Ref<GameObject> m_useObj;

    AUTHORED_FIELDS(UIShopItem_Goods, UIShopItemBase, m_shopItemIcon, m_shopItemName, m_useObj)
};

/// A boost for the next run, of which the shop sells one at a time.
class UIShopItem_Buff final : public UIShopItem_Goods {
public:
    void Init(const SHOP_DIAMOND_DATA* data) override;
    void RefreshUI() override;
    bool CanAct() const override { return !IsOwned() && EnoughMoneyToBuy(); }
    bool IsRevealed() const override { return true; }

private:
    void OnCreated() override;

    Ref<Label> m_shopItemDesc;
    Ref<Button> m_buyBtn;
    Ref<Label> m_buyText;
    ObjectList m_sellingObjs;
    ObjectList m_usingObjs;
    Ref<Label> m_usingTx;

    AUTHORED_FIELDS(UIShopItem_Buff, UIShopItem_Goods, m_shopItemDesc, m_buyBtn, m_buyText, m_sellingObjs, m_usingObjs,
                    m_usingTx)
};

/// Something that is bought once, and of whose kind one is in use.
class UIShopItem_Equipment : public UIShopItem_Goods {
public:
    void RefreshUI() override;
    bool CanAct() const override;
    bool IsRevealed() const override { return Bought(); }

    bool Bought() const;
    /// Puts it in use and announces that.
    virtual void Equip() = 0;

protected:
    virtual bool IsInUse() const = 0;

private:
    Ref<GameObject> m_noSellObj; ///< On once it is no longer for sale.

    AUTHORED_FIELDS(UIShopItem_Equipment, UIShopItem_Goods, m_noSellObj)
};

class UIShopItem_Car final : public UIShopItem_Equipment {
public:
    void Init(const SHOP_DIAMOND_DATA* data) override;
    void Equip() override;

private:
    EventMap GetUIEventMap() override;
    bool IsInUse() const override;

    const CAR_DATA* m_CAR = nullptr;
};

class UIShopItem_Boss final : public UIShopItem_Equipment {
public:
    void Init(const SHOP_DIAMOND_DATA* data) override;
    void Equip() override;

private:
    EventMap GetUIEventMap() override;
    bool IsInUse() const override;

    const BOSS_DATA* m_BOSS = nullptr;
};

} // namespace game
