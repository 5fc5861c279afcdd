/*
 * Runs the shop popup: opening it rebuilds the tiles from the data tables, and navigation picks a
 * page and slides the content towards it. Selection passes through ReSelectShopItem, which moves
 * the marker, fills the detail area and sets the buy button, all based on m_currentSelect. A
 * purchase changes the bag, and the count event then refreshes the selected tile before the button
 * that reads its state. Tiles must therefore exist before a page is shown, and a tile's state must
 * be current before RefreshBuyBtn.
 */
#include "ui/shop/Popout_Shop.h"

#include "framework/helpers/DoubleTool.h"
#include "player/GameSaver.h"
#include "ui/ScreenConstants.h"

namespace game {
namespace {

// In order from left to right. The index of each page must equal its ColumnOf, because TurnPage
// converts a page to a column and back.
constexpr std::array kPages{EShopPageType::Buff, EShopPageType::Car, EShopPageType::Boss};

Ref<Popout_Shop>& LastMade() {
    static Ref<Popout_Shop> shop;
    return shop;
}

// None also gives column 0, so turning forward before a page is shown leads to Car.
int ColumnOf(EShopPageType page) {
    return page == EShopPageType::Boss ? 2 : page == EShopPageType::Car ? 1 : 0;
}

} // namespace

Ref<Popout_Shop> Popout_Shop::Instance() {
    return LastMade();
}

void Popout_Shop::CreationStep() {
    PopoutBase::CreationStep();
    LastMade() = this;
    VE3Zuduze::SetText(m_usingText, ScreenText(EScreenText::InUse));
    VE3Zuduze::SetText(m_boughtText, ScreenText(EScreenText::Bought));
    VE3Zuduze::SetText(m_watchAdAddDiamondTx, "+{0}",
                       DoubleTool::ToStringUnit(ScreenConstant(EScreenConstant::FreeDiamonds)));
    WireNavigation();
    WhenClicked(m_buyButton, this, &Popout_Shop::Purchase);
    WhenClicked(m_watchAd, this, &Popout_Shop::GrantFreeDiamonds);
}

void Popout_Shop::WireNavigation() {
    for (const EShopPageType type : kPages) {
        const ShopPage page = *Page(type);
        for (const Ref<UIPopoutShopTabBtn>& tab : page.tabs)
            WhenClicked(tab->m_btn, this, [this, type] { ShowPage(type); });
    }
    WhenClicked(m_preBtn, this, [this] { TurnPage(-1); });
    WhenClicked(m_nextBtn, this, [this] { TurnPage(1); });
}

void Popout_Shop::OnStartShowPopout(const IEvent&) {
    Vibrate(EScreenConstant::ShakeAtShop);
    m_diamond->InitSelf();
    // The tiles are made before ShowPage, which selects the first one of its page.
    Init_CreateMoneyShopItem();
    Init_CreateBuffShopItem();
    Init_CreateCarShopItem();
    Init_CreateShowBossShopItem();
    // ShowPage computes the target from these two, so they are measured first.
    m_width = m_scrollViewTf->Size().x;
    m_y = m_scrollViewTf->Size().y / 2;
    ShowPage(EShopPageType::Buff);
    // ShowPage only sets a target for FrameStep. Placing the content there directly makes the
    // popup open without a slide.
    m_content->SetLocalPosition(m_targetPosition);
}

void Popout_Shop::Init_CreateMoneyShopItem() {
    m_moneyItems.clear();
    VE3Zuduze::DestroyChildren(m_diamondShopItemParent);
    for (const SHOP_MONEY_DATA& row : DICT_SHOP_MONEY::Para())
        m_moneyItems.emplace_back(Instantiate(m_shopItemMoneyPrefab, m_diamondShopItemParent))->Init(&row);
}

void Popout_Shop::FillPage(EShopPageType type) {
    // ShopPage holds a reference to the tile list, so clearing and filling it here changes the
    // shop's own field.
    const ShopPage page = *Page(type);
    page.tiles.clear();
    VE3Zuduze::DestroyChildren(page.tileParent);
    for (const SHOP_DIAMOND_DATA& row : DICT_SHOP_DIAMOND::Para()) {
        // A row whose PageOf is None matches none of the three pages and so gets no tile.
        if (PageOf(row) == type)
            page.tiles.emplace_back(Instantiate(page.tilePrefab, page.tileParent))->Init(&row);
    }
}

// The callers that dereference the result unchecked pass only types from kPages. m_shopPageType
// can be None, so PreviewParent tests it.
std::optional<Popout_Shop::ShopPage> Popout_Shop::Page(EShopPageType type) {
    switch (type) {
    case EShopPageType::Buff:
        return ShopPage{m_buffTabToggle, m_buffShopItemParent, m_shopItemBuffPrefab, m_buffItems,
                        m_shopModel_buffParent};
    case EShopPageType::Car:
        return ShopPage{m_carTabToggle, m_carShopItemParent, m_shopItemCarPrefab, m_carItems, m_shopModel_carParent};
    case EShopPageType::Boss:
        return ShopPage{m_bossTabToggle, m_bossShopItemParent, m_shopItemBossPrefab, m_bossItems,
                        m_shopModel_bossParent};
    default: return std::nullopt;
    }
}

void Popout_Shop::MarkOpen(EShopPageType type, bool open) {
    const ShopPage page = *Page(type);
    for (const Ref<UIPopoutShopTabBtn>& tab : page.tabs)
        open ? tab->OnSelect() : tab->OnCancelSelect();
    SetOwnerActive(page.stand, open);
}

Ref<Transform> Popout_Shop::PreviewParent() {
    const std::optional<ShopPage> page = Page(m_shopPageType);
    return page ? page->stand : nullptr;
}

void Popout_Shop::TurnPage(int step) {
    // Clamping stops at the ends: from Boss, 2 + 1 becomes 2 again, and ShowPage returns at once
    // because the page is unchanged.
    ShowPage(kPages[std::clamp<int>(ColumnOf(m_shopPageType) + step, 0, kPages.size() - 1)]);
}

void Popout_Shop::ShowPage(EShopPageType pageType) {
    // Stores the new page and compares the old one. The field is thus up to date before the tile
    // is selected below, and PreviewParent already answers with the new stand.
    if (std::exchange(m_shopPageType, pageType) == pageType)
        return;
    // Moves the middle of the page's column to the origin. With a view 800 wide and 600 high, Buff
    // gives x = -400, Car -1200 and Boss -2000, each with y = 300.
    m_targetPosition = {-m_width * (ColumnOf(pageType) + 0.5f), m_y, 0};
    for (const EShopPageType type : kPages)
        MarkOpen(type, type == pageType);
    // A page without tiles leaves the previous selection as it is.
    if (const std::optional<ShopPage> page = Page(pageType); page && !page->tiles.empty())
        SelectShopItem(page->tiles.front());
    SetOwnerActive(m_preBtn, ColumnOf(pageType) > 0);
    SetOwnerActive(m_nextBtn, pageType != EShopPageType::Boss);
}

void Popout_Shop::FrameStep() {
    // Each frame covers a fixed share of the remaining distance: at 0.3, a gap of 100 shrinks to
    // 70, then to 49.
    m_content->SetLocalPosition(Lerp(m_content->LocalPosition(), m_targetPosition, m_scrollLerpSpeed));
}

void Popout_Shop::SelectShopItem(Ref<UIShopItemBase> entry) {
    if (entry != m_currentSelect)
        ReSelectShopItem(entry);
}

void Popout_Shop::ReSelectShopItem(Ref<UIShopItemBase> entry) {
    if (!entry)
        return;
    // Cancelling comes before OnSelect, so that a tile selected a second time ends with its marker
    // on.
    CancelSelectItems();
    m_currentSelect = entry;
    m_shopModel_Anim->PlayAnim1();
    RefreshBuyBtn();
    entry->OnSelect();
    // A pack and goods have different row types, which choose between the two private overloads
    // that fill the detail area.
    if (const Ref<UIShopItem_Money> pack = SelectedPack())
        SelectShopItem(pack->m_DATA);
    else if (const Ref<UIShopItem_Goods> goods = SelectedGoods())
        SelectShopItem(goods->m_DATA, goods->IsRevealed());
}

void Popout_Shop::CancelSelectItems() {
    if (const Ref<UIShopItemBase> entry = std::exchange(m_currentSelect, nullptr))
        entry->CancelSelect();
}

void Popout_Shop::SelectShopItem(const SHOP_MONEY_DATA* row) {
    if (!row)
        return;
    VE3Zuduze::SetText(m_nameTx, row->NAME);
    VE3Zuduze::SetText(m_descTx, row->DESCRIPTION);
    m_shopModel->OnSelectShopItem(row);
}

// `bought` receives IsRevealed(), so a buff counts as true even when it is not owned. Cars and
// bosses show placeholder texts until they are bought.
void Popout_Shop::SelectShopItem(const SHOP_DIAMOND_DATA* row, bool bought) {
    if (!row)
        return;
    if (bought) {
        VE3Zuduze::SetText(m_nameTx, row->NAME);
        VE3Zuduze::SetText(m_descTx, row->DESCRIPTION);
        m_shopModel->OnSelectShopItem(row);
    } else {
        VE3Zuduze::SetText(m_nameTx, ScreenText(EScreenText::UnknownName));
        VE3Zuduze::SetText(m_descTx, ScreenText(EScreenText::UnknownDescription));
        m_shopModel->OnSelectShopItemSelling(row);
    }
}

// Without a selection the button stays as it was.
void Popout_Shop::RefreshBuyBtn() {
    if (const Ref<UIShopItem_Money> pack = SelectedPack()) {
        ShowBuyFace(m_buyDiamondObj);
        SetUsable(m_buyButton, true);
        VE3Zuduze::SetText(m_moneyTx, pack->PriceText());
    } else if (const Ref<UIShopItem_Goods> goods = SelectedGoods()) {
        using enum EShopItemStateType;
        const EShopItemStateType state = goods->m_shopItemState;
        ShowBuyFace(state == Selling ? m_buyGameObj : state == Bought ? m_boughtGameObj : m_usingObj);
        // CanAct reads the tile's state for cars and bosses, so the tile must have been refreshed
        // before this.
        SetUsable(m_buyButton, goods->CanAct());
        VE3Zuduze::SetText(m_buyText, goods->m_DATA->DIAMOND);
    }
}

void Popout_Shop::ShowBuyFace(Ref<GameObject> face) {
    for (const Ref<GameObject>& each : {m_buyDiamondObj, m_buyGameObj, m_boughtGameObj, m_usingObj})
        VE3Zuduze::SetObjActive(each, each == face);
}

EventMap Popout_Shop::GetUIEventMap() {
    return {{EEventType::UpdateItemCount, {this, &Popout_Shop::UpdateItemCount}}};
}

bool Popout_Shop::UpdateItemCount(const IEvent& evt) {
    const Ref<UIShopItem_Goods> goods = SelectedGoods();
    // Diamonds decide whether the price can be paid, and the item's own count decides whether it
    // is owned. Other counts do not affect the button.
    if (goods && (IsCountOf(evt, EItemId::Diamond) || IsCountOf(evt, goods->ItemId()))) {
        // The tile, which may just have been bought with its own button, hears of the change only after the shop.
        goods->RefreshUI();
        RefreshBuyBtn();
    }
    return true;
}

void Popout_Shop::Purchase() {
    // Tested first because equipment is also goods: further down it could be bought, but never
    // equipped.
    if (const auto equipment = m_currentSelect.As<UIShopItem_Equipment>())
        return BuyOrEquip(*equipment);
    // A pack is always granted. With nothing selected, or when Buy fails, the method returns
    // without vibrating.
    if (const Ref<UIShopItem_Money> pack = SelectedPack())
        pack->Buy();
    else if (!SelectedGoods() || !SelectedGoods()->Buy())
        return;
    RefreshBuyBtn();
    Vibrate(EScreenConstant::ShakeAtPurchase);
}

void Popout_Shop::BuyOrEquip(UIShopItem_Equipment& equipment) {
    if (equipment.m_shopItemState == EShopItemStateType::Bought) {
        equipment.Equip();
    } else if (equipment.m_shopItemState == EShopItemStateType::Selling && equipment.Buy()) {
        // SelectShopItem would ignore the tile, which is selected already. Selecting it anew
        // replaces the placeholder name and description, now that it is revealed.
        ReSelectShopItem(equipment);
        Vibrate(EScreenConstant::ShakeAtPurchase);
    }
    RefreshBuyBtn();
}

void Popout_Shop::GrantFreeDiamonds() {
    GameSaver::Instance().Recoder.m_bag.AddItem(EItemId::Diamond, ScreenConstant(EScreenConstant::FreeDiamonds));
    Vibrate(EScreenConstant::ShakeAtPurchase);
}

} // namespace game
