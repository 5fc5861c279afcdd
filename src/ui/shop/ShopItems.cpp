/*
 * Implements the shop's tiles, whose state is derived from the player's saved bag and equipment
 * instead of being stored separately. Init gives a tile its row and draws it; from then on, count
 * and equipment events lead through OnChange to RefreshUI, which recomputes m_shopItemState and
 * the visible parts. Buying exchanges diamonds for the row's item, and equipping saves an id and
 * then triggers an event. Clicking a tile only reports it to the shop, which does the selecting.
 */
#include "ui/shop/ShopItems.h"

#include "foundation/logging/Debugger.h"
#include "framework/events/EventManager.h"
#include "player/GameSaver.h"
#include "player/IconHelper.h"
#include "ui/ScreenConstants.h"
#include "ui/shop/Popout_Shop.h"

namespace game {
namespace {

ObjBag& Bag() {
    return GameSaver::Instance().Recoder.m_bag;
}

const CAR_DATA* CarOf(int itemId) {
    return DICT_CAR::Para().FindBy(&CAR_DATA::ITEM_ID, itemId);
}

const BOSS_DATA* BossOf(int itemId) {
    return DICT_BOSS::Para().FindBy(&BOSS_DATA::ITEM_ID, itemId);
}

template <class Row>
void ShowRow(const Row& row, GameObject& tile, Ref<Image> icon, Ref<Label> name) {
    // A row with ID 7 names its tile "Item7".
    tile.SetName(Format("Item{0}", row.ID));
    IconHelper::LoadSprite(icon, row.ICON);
    VE3Zuduze::SetText(name, row.NAME);
}

} // namespace

EShopPageType PageOf(const SHOP_DIAMOND_DATA& row) {
    // COMMODITY must hold exactly two numbers, the item id and the amount granted. ItemId() and
    // Buy() index them without checking again.
    if (row.COMMODITY.size() != 2)
        return EShopPageType::None;
    // SHOP_TYPE uses the enum's numbering. A row with type 2 and COMMODITY {501, 1} belongs to Car
    // if some car has ITEM_ID 501, and otherwise to no page.
    switch (const auto page = static_cast<EShopPageType>(row.SHOP_TYPE)) {
    case EShopPageType::Buff: return page;
    case EShopPageType::Car: return CarOf(row.COMMODITY[0]) ? page : EShopPageType::None;
    case EShopPageType::Boss: return BossOf(row.COMMODITY[0]) ? page : EShopPageType::None;
    default: return EShopPageType::None;
    }
}

void UIShopItemBase::OnPointerClick(const PointerEventData&) {
    if (const Ref<Popout_Shop> shop = Popout_Shop::Instance())
        shop->SelectShopItem(this);
}

void UIShopItem_Money::OnCreated() {
    WhenClicked(m_buyBtn, this, &UIShopItem_Money::Buy);
}

void UIShopItem_Money::Init(const SHOP_MONEY_DATA* data) {
    m_DATA = data;
    if (!data)
        return Debugger::LogError("初始化钻石商店道具失败");
    ShowRow(*data, Owner(), m_shopIcon, m_shopName);
    VE3Zuduze::SetText(m_shopDesc, data->DESCRIPTION);
    VE3Zuduze::SetText(m_moneyTx, PriceText());
}

void UIShopItem_Money::Buy() {
    if (m_DATA)
        Bag().AddItem(EItemId::Diamond, m_DATA->DIAMOND);
}

std::string UIShopItem_Money::PriceText() const {
    return VE3Zuduze::GetFormatTranslate(ScreenText(EScreenConstant::PackPrice), m_DATA->MONEY);
}

void UIShopItem_Goods::Init(const SHOP_DIAMOND_DATA* data) {
    m_DATA = data;
    if (!data)
        return Debugger::LogError("初始化钻石商店失败");
    ShowRow(*data, Owner(), m_shopItemIcon, m_shopItemName);
    RefreshUI();
}

bool UIShopItem_Goods::Buy() {
    // ReduceItem stands last because it takes the diamonds: a missing row or an owned item must
    // stop the purchase before anything is paid.
    if (!m_DATA || IsOwned() || !Bag().ReduceItem(EItemId::Diamond, m_DATA->DIAMOND))
        return false;
    Bag().AddItem(ItemId(), m_DATA->COMMODITY[1]);
    RefreshUI();
    return true;
}

bool UIShopItem_Goods::IsOwned() const {
    return Bag().GetItemCount(ItemId()) >= 1;
}

bool UIShopItem_Goods::EnoughMoneyToBuy() const {
    return Bag().GetItemCount(EItemId::Diamond) >= m_DATA->DIAMOND;
}

EventMap UIShopItem_Goods::GetUIEventMap() {
    return {{EEventType::UpdateItemCount, {this, &UIShopItem_Goods::OnChange}}};
}

bool UIShopItem_Goods::OnChange(const IEvent&) {
    // The tile listens from its creation, before Init has given it a row, and RefreshUI reads the
    // row.
    if (m_DATA)
        RefreshUI();
    return true;
}

void UIShopItem_Buff::OnCreated() {
    WhenClicked(m_buyBtn, this, [this] { Buy(); });
}

void UIShopItem_Buff::Init(const SHOP_DIAMOND_DATA* data) {
    // The base Init already calls RefreshUI, which reaches this class's override.
    UIShopItem_Goods::Init(data);
    if (!data)
        return;
    VE3Zuduze::SetText(m_shopItemDesc, data->DESCRIPTION);
    VE3Zuduze::SetText(m_usingTx, ScreenText(EScreenText::InUse));
}

void UIShopItem_Buff::RefreshUI() {
    // A buff has just two states here: owning it counts as Using, so Bought never occurs.
    const bool owned = IsOwned();
    m_shopItemState = owned ? EShopItemStateType::Using : EShopItemStateType::Selling;
    // Depends on the diamonds as well as on ownership, so a change in the diamond count can switch
    // the button too.
    SetUsable(m_buyBtn, CanAct());
    if (owned)
        VE3Zuduze::SetText(m_buyText, ScreenText(EScreenText::InUse));
    else
        VE3Zuduze::SetText(m_buyText, m_DATA->DIAMOND);
    SetAllActive(m_sellingObjs, !owned);
    SetAllActive(m_usingObjs, owned);
    VE3Zuduze::SetObjActive(m_useObj, owned);
}

void UIShopItem_Equipment::RefreshUI() {
    // Use is tested before ownership, so equipment in use shows as Using whatever the bag holds.
    if (IsInUse())
        m_shopItemState = EShopItemStateType::Using;
    else
        m_shopItemState = IsOwned() ? EShopItemStateType::Bought : EShopItemStateType::Selling;
    // Bought() reads the state assigned above, so this has to follow it.
    VE3Zuduze::SetObjActive(m_noSellObj, Bought());
    VE3Zuduze::SetObjActive(m_useObj, IsInUse());
}

bool UIShopItem_Equipment::CanAct() const {
    // Selling needs enough diamonds, and Bought can always be equipped. Using and None leave
    // nothing to do.
    return m_shopItemState == EShopItemStateType::Selling ? EnoughMoneyToBuy()
                                                          : m_shopItemState == EShopItemStateType::Bought;
}

bool UIShopItem_Equipment::Bought() const {
    return m_shopItemState == EShopItemStateType::Bought || m_shopItemState == EShopItemStateType::Using;
}

void UIShopItem_Car::Init(const SHOP_DIAMOND_DATA* data) {
    // Set before the base Init, whose RefreshUI calls IsInUse, which reads m_CAR. In the other
    // order the car in use would first be drawn as not in use.
    m_CAR = data ? CarOf(data->COMMODITY[0]) : nullptr;
    UIShopItem_Goods::Init(data);
}

EventMap UIShopItem_Car::GetUIEventMap() {
    const GameEventHandle refresh{this, &UIShopItem_Car::OnChange};
    // This map replaces the base class's, so UpdateItemCount has to be listed again.
    return {{EEventType::ChangeUsingCarId, refresh}, {EEventType::UpdateItemCount, refresh}};
}

bool UIShopItem_Car::IsInUse() const {
    return m_CAR && m_CAR->ID == GameSaver::Instance().Recoder.m_playerUseItem.m_carId;
}

void UIShopItem_Car::Equip() {
    if (m_CAR) {
        // Saved before the event, so that tiles refreshing in response compare with the new id:
        // the old car's tile leaves Using and this one enters it. The id is the car's own, not its
        // ITEM_ID.
        GameSaver::Instance().Recoder.m_playerUseItem.SetCarId(m_CAR->ID);
        GameSystem::EventMgr()->TriggerEvent(ChangeUsingCarId());
    }
}

void UIShopItem_Boss::Init(const SHOP_DIAMOND_DATA* data) {
    // Looked up before the base Init for the same reason as a car: the first refresh already asks
    // IsInUse.
    m_BOSS = data ? BossOf(data->COMMODITY[0]) : nullptr;
    UIShopItem_Goods::Init(data);
}

EventMap UIShopItem_Boss::GetUIEventMap() {
    const GameEventHandle refresh{this, &UIShopItem_Boss::OnChange};
    return {{EEventType::ChangeUsingBossId, refresh}, {EEventType::UpdateItemCount, refresh}};
}

bool UIShopItem_Boss::IsInUse() const {
    return m_BOSS && m_BOSS->ID == GameSaver::Instance().Recoder.m_playerUseBoss.m_bossId;
}

void UIShopItem_Boss::Equip() {
    if (m_BOSS) {
        // As with cars, the id is saved before the event that makes the boss tiles compare
        // themselves with it.
        GameSaver::Instance().Recoder.m_playerUseBoss.SetBossId(m_BOSS->ID);
        GameSystem::EventMgr()->TriggerEvent(ChangeUsingBossId());
    }
}

} // namespace game
