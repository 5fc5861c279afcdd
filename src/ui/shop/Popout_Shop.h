#pragma once

#include "ui/hud/UIResourcesItem.h"
#include "ui/popups/PopoutBase.h"
#include "ui/shop/ShopItems.h"
#include "ui/shop/UIShopModel.h"

namespace game {

/// The tab of one of the shop's pages.
class UIPopoutShopTabBtn final : public Component {
public:
    void OnSelect() { VE3Zuduze::SetObjActive(m_selectObj, true); }
    void OnCancelSelect() { VE3Zuduze::SetObjActive(m_selectObj, false); }

    Ref<Button> m_btn;
    Ref<GameObject> m_selectObj;

    AUTHORED_FIELDS(UIPopoutShopTabBtn, Component, m_btn, m_selectObj)
};

/// Sells buffs, cars and bosses for diamonds, and hands out diamonds. One button buys or equips what is selected.
class Popout_Shop final : public PopoutBase {
public:
    /// The last one made, to which the tiles report.
    static Ref<Popout_Shop> Instance();

    void CreationStep() override;
    void FrameStep() override;

    /// Slides to the page and selects its first tile.
    void ShowPage(EShopPageType pageType);
    /// Ignores a tile that is missing or selected already.
    void SelectShopItem(Ref<UIShopItemBase> entry);
    void ReSelectShopItem(Ref<UIShopItemBase> entry);
    void CancelSelectItems();
    void RefreshBuyBtn();
    /// Where the model goes. None before a page is shown.
    Ref<Transform> PreviewParent();

private:
    using Tabs = std::vector<Ref<UIPopoutShopTabBtn>>;
    using Tiles = std::vector<Ref<UIShopItem_Goods>>;

    /// The fields that belong to one of the three pages, which lie side by side.
    struct ShopPage {
        const Tabs& tabs;
        Ref<Transform> tileParent;
        Ref<UIShopItem_Goods> tilePrefab;
        Tiles& tiles;
        Ref<Transform> stand;
    };

    EventMap GetUIEventMap() override;
    void OnStartShowPopout(const IEvent& evt) override;
    bool UpdateItemCount(const IEvent& evt);

    /// Nothing for a type that is no page.
    std::optional<ShopPage> Page(EShopPageType type);
    void MarkOpen(EShopPageType type, bool open);
    void WireNavigation();
    void TurnPage(int step);
    void Init_CreateMoneyShopItem();
    void Init_CreateBuffShopItem() { FillPage(EShopPageType::Buff); }
    void Init_CreateCarShopItem() { FillPage(EShopPageType::Car); }
    void Init_CreateShowBossShopItem() { FillPage(EShopPageType::Boss); }
    void FillPage(EShopPageType type);

    Ref<UIShopItem_Money> SelectedPack() const { return m_currentSelect.As<UIShopItem_Money>(); }
    Ref<UIShopItem_Goods> SelectedGoods() const { return m_currentSelect.As<UIShopItem_Goods>(); }
    /// These two fill the detail area.
    void SelectShopItem(const SHOP_MONEY_DATA* row);
    void SelectShopItem(const SHOP_DIAMOND_DATA* row, bool bought);
    void ShowBuyFace(Ref<GameObject> face);

    void Purchase();
    void BuyOrEquip(UIShopItem_Equipment& equipment);
    void GrantFreeDiamonds();

    /// The packs lie below the pages and are always in view, so the template gives them no tab and no stand.
    Tabs m_diamondTabToggle;
    Ref<GameObject> m_diamondPage;
    Ref<Transform> m_diamondShopItemParent;
    Ref<UIShopItem_Money> m_shopItemMoneyPrefab;
    std::vector<Ref<UIShopItem_Money>> m_moneyItems;
    Ref<Transform> m_shopModel_diamondParent;

    Tabs m_buffTabToggle;
    Ref<GameObject> m_buffPage;
    Ref<Transform> m_buffShopItemParent;
    Ref<UIShopItem_Buff> m_shopItemBuffPrefab;
    Tiles m_buffItems;
    Ref<Transform> m_shopModel_buffParent;

    Tabs m_carTabToggle;
    Ref<GameObject> m_carPage;
    Ref<Transform> m_carShopItemParent;
    Ref<UIShopItem_Car> m_shopItemCarPrefab;
    Tiles m_carItems;
    Ref<Transform> m_shopModel_carParent;

    Tabs m_bossTabToggle;
    Ref<GameObject> m_bossPage;
    Ref<Transform> m_bossShopItemParent;
    Ref<UIShopItem_Boss> m_shopItemBossPrefab;
    Tiles m_bossItems;
    Ref<Transform> m_shopModel_bossParent;

    EShopPageType m_shopPageType = EShopPageType::None;

    Ref<Button> m_preBtn;
    Ref<Button> m_nextBtn;
    Ref<Transform> m_content; ///< Carries the pages; its pivot is its top left corner.
    Ref<RectTransform> m_scrollViewTf;
    float m_scrollLerpSpeed = 0.3f;
    float m_width = 0;
    float m_y = 0;
    Vec3 m_targetPosition;

    Ref<UIShopModel> m_shopModel;
    Ref<Animator_Trigger> m_shopModel_Anim;
    Ref<Label> m_nameTx;
    Ref<Label> m_descTx;
    /// At most one tile is selected, of whichever kind, so one field serves for the four kinds.
    Ref<UIShopItemBase> m_currentSelect;

    Ref<Button> m_buyButton;
    Ref<GameObject> m_buyDiamondObj; ///< The button's face for a pack.
    Ref<Label> m_moneyTx;
    Ref<GameObject> m_buyGameObj; ///< Its face for a price in diamonds.
    Ref<Label> m_buyText;
    Ref<GameObject> m_boughtGameObj;
    Ref<Label> m_boughtText;
    Ref<GameObject> m_usingObj;
    Ref<Label> m_usingText;

    Ref<Button> m_watchAd; ///< The free diamonds.
    Ref<Label> m_watchAdAddDiamondTx;
    Ref<UIResourcesItem> m_diamond;

    AUTHORED_FIELDS(Popout_Shop, PopoutBase, m_diamondTabToggle, m_diamondPage, m_diamondShopItemParent,
                    m_shopItemMoneyPrefab, m_shopModel_diamondParent, m_buffTabToggle, m_buffPage, m_buffShopItemParent,
                    m_shopItemBuffPrefab, m_shopModel_buffParent, m_carTabToggle, m_carPage, m_carShopItemParent,
                    m_shopItemCarPrefab, m_shopModel_carParent, m_bossTabToggle, m_bossPage, m_bossShopItemParent,
                    m_shopItemBossPrefab, m_shopModel_bossParent, m_preBtn, m_nextBtn, m_content, m_scrollViewTf,
                    m_scrollLerpSpeed, m_shopModel, m_shopModel_Anim, m_nameTx, m_descTx, m_buyButton, m_buyDiamondObj,
                    m_moneyTx, m_buyGameObj, m_buyText, m_boughtGameObj, m_boughtText, m_usingObj, m_usingText,
                    m_watchAd, m_watchAdAddDiamondTx, m_diamond)
};

} // namespace game
