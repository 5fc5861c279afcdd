/*
 * Plays through the shop popup as a player would, pressing tiles and buttons and then reading the
 * bag, the equipped items and the visible text. A tile is selected first and bought or equipped
 * second, with the shared buy button acting on the current selection. The last tests measure the
 * layout in pixels and check which table rows get a page at all.
 */
#include "ScreenTest.h"

#include "engine/render/MeshRenderer.h"
#include "ui/shop/Popout_Shop.h"

namespace game {
namespace {

constexpr int kPickupRow = 3020002;
constexpr int kSecondBossRow = 3030002;

class Shop : public ScreenTest {
protected:
    Shop() {
        StartSystems();
        // The popup is already open when a test begins, and the bag holds no diamonds, which the
        // sums below rely on.
        OpenPopup(EPopoutType::Shop);
    }

    static double Diamonds() { return Bag().GetItemCount(EItemId::Diamond); }
    static bool CanBuy() { return The<Button>("buyButton").Interactable(); }
    static bool ModelIsLocked() {
        // Looked up at each call, so it is the model of the tile that is selected now. A locked
        // model is drawn with its colour drained, a saturation of 0.
        const Ref<MeshRenderer> model =
            Popout_Shop::Instance()->PreviewParent()->GetComponentInChildren<MeshRenderer>();
        return model->SharedMaterial()->Properties().saturation == 0;
    }

    /// Selects the row's tile, finds the diamonds for it, buys it and equips it.
    static void BuyAndEquip(int rowId, EEventType announcement) {
        const SHOP_DIAMOND_DATA& row = DICT_SHOP_DIAMOND::Para()[rowId];
        const support::EventLog changes({announcement});
        Press(Format("Item{0}", rowId));
        EXPECT_TRUE(Shows("Locked"));
        EXPECT_TRUE(ModelIsLocked());
        // One diamond short keeps the button dead and the last one wakes it, with no press in
        // between, so the button must follow the bag.
        Bag().AddItem(EItemId::Diamond, row.DIAMOND - 1);
        EXPECT_FALSE(CanBuy());
        Bag().AddItem(EItemId::Diamond, 1);

        // The same button does two jobs. This press buys and must not announce a change; the next
        // one equips, announces it once and leaves nothing more to do.
        Press("buyButton");
        EXPECT_EQ(Diamonds(), 0);
        EXPECT_EQ(Bag().GetItemCount(row.COMMODITY[0]), 1);
        EXPECT_TRUE(Shows(row.DESCRIPTION));
        EXPECT_FALSE(ModelIsLocked());
        EXPECT_THAT(changes.Events(), testing::IsEmpty());

        Press("buyButton");
        EXPECT_EQ(changes.Events().size(), 1);
        EXPECT_FALSE(CanBuy());
    }
};

TEST_F(Shop, TurnsItsPagesAndSelectsTheFirstTileOfEach) {
    EXPECT_TRUE(Shows("Gold Boost"));
    EXPECT_FALSE(CanPress("previousPageButton"));
    Press("nextPageButton");
    // The text belongs to the first tile of the new page, so turning a page must also move the
    // selection.
    EXPECT_TRUE(Shows("Nobody looks twice at it."));
    Press("nextPageButton");
    EXPECT_FALSE(CanPress("nextPageButton"));
    EXPECT_TRUE(CanPress("Item3030001"));
    EXPECT_FALSE(CanPress("Item3020001"));
}

TEST_F(Shop, SellsACarOnceAndThenEquipsIt) {
    Press("carTab");
    BuyAndEquip(kPickupRow, EEventType::ChangeUsingCarId);
    EXPECT_EQ(Player().m_playerUseItem.m_carId, 2030002);
    // Only one car is in use at a time, so the first car drops back to bought when the second is
    // equipped.
    EXPECT_EQ(The<UIShopItem_Car>("Item3020001").m_shopItemState, EShopItemStateType::Bought);
}

TEST_F(Shop, SellsABossOnceAndThenEquipsIt) {
    Press("bossTab");
    BuyAndEquip(kSecondBossRow, EEventType::ChangeUsingBossId);
    EXPECT_EQ(Player().m_playerUseBoss.m_bossId, 2040002);
}

TEST_F(Shop, ShowsABossThatALevelGrantedAsInUseWithoutItsItem) {
    const BOSS_DATA& granted = *DICT_BOSS::Para().begin();
    // The boss is set on the player directly, with no item added to the bag. The popup is closed
    // and opened again so that the tiles are read after the change.
    Player().m_playerUseBoss.SetBossId(granted.ID);
    Press("closeButton");
    OpenPopup(EPopoutType::Shop);
    Press("bossTab");
    EXPECT_EQ(The<UIShopItem_Boss>("Item3030001").m_shopItemState, EShopItemStateType::Using);
    EXPECT_EQ(Bag().GetItemCount(granted.ITEM_ID), 0);
    EXPECT_TRUE(Shows(granted.NAME));
    EXPECT_FALSE(CanBuy());
}

TEST_F(Shop, SellsOneOfABuffByEitherButton) {
    Bag().AddItem(EItemId::Diamond, 100);
    Press("Item3010001/buyBuffButton");
    EXPECT_FALSE(CanBuy());
    EXPECT_TRUE(Object("buyButton").GetTransform().Find("Using")->Owner().ActiveSelf());
    // 80 diamonds are left at this point, so the refusal comes from the buff already being owned
    // and not from its price.
    EXPECT_FALSE(The<UIShopItem_Buff>("Item3010001").Buy());

    Press("Item3010002");
    Press("buyButton");
    EXPECT_EQ(Diamonds(), 100 - 20 - 15);
    EXPECT_EQ(Bag().GetItemCount(EItemId::GoldEarning), 1);
    EXPECT_EQ(Bag().GetItemCount(EItemId::CarrySpeedItem), 1);
}

TEST_F(Shop, GrantsDiamondsAtOnce) {
    // Three ways to be paid, none of which needs a further step: the free button gives 10, the
    // button on a tile 50, and the shared button 180 for the selected pack.
    Press("freeDiamondsButton");
    Press("Item3040001/buyPackButton");
    Press("Item3040002");
    Press("buyButton");
    EXPECT_EQ(Diamonds(), 10 + 50 + 180);
}

TEST_F(Shop, NamesEachDiamondPackOnItsTileAtAReadableSize) {
    for (const SHOP_MONEY_DATA& row : DICT_SHOP_MONEY::Para()) {
        const Label& name =
            *Object(Format("Item{0}", row.ID)).GetTransform().Find("Name")->Owner().GetComponent<Label>();
        EXPECT_EQ(name.Text(), row.NAME);
        EXPECT_TRUE(Shows(row.NAME)) << row.NAME;
        // A name may shrink to fit its tile, but by no more than a quarter of its set size.
        EXPECT_GE(name.Layout().FontSize(), 0.75f * name.FontSize()) << row.NAME;
    }
}

/// The gap between two rectangles that do not overlap, along the axis where they lie apart.
float Gap(const Rect& a, const Rect& b) {
    // Each term is the distance in one direction and is negative where the rectangles overlap on
    // that axis. With x from 0 to 10 and from 14 to 20 and the same y range, the largest term is
    // 14 - 10 = 4.
    return std::max({b.min.x - a.max.x, a.min.x - b.max.x, b.min.y - a.max.y, a.min.y - b.max.y});
}

TEST_F(Shop, ReadsAndIsPressedEasilyOnASmallScreenInEveryLanguage) {
    constexpr float kSmallestTarget = 44, kRoomBetweenPrices = 8;
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::SIMPLIFIED_CHINESE, LANGUAGE::TRADITIONAL_CHINESE}) {
        VormiTextLocalization::SetLanguage(language);
        for (const char* tab : {"buffTab", "carTab", "bossTab"}) {
            SCOPED_TRACE(Format("{0} on {1}", EnumName(language), tab));
            Press(tab);
            const OnScreen seen = OnScreen::Under(Popout_Shop::Instance()->GetTransform());
            ExpectTextsOfAtLeast(seen);
            std::vector<Rect> prices;
            for (const auto& [path, area] : seen.targets) {
                EXPECT_GE(std::min(area.Width(), area.Height()), kSmallestTarget) << path;
                // The part after the last slash is the object's own name. Price buttons are those
                // whose name begins with buy, both on the tiles and beside the preview.
                if (std::string_view name = std::string_view(path).substr(path.rfind('/') + 1); name.starts_with("buy"))
                    prices.push_back(area);
            }
            // Without this the pair check below would pass on an empty list.
            EXPECT_GE(prices.size(), 4);
            for (size_t i = 0; i < prices.size(); ++i) {
                for (size_t j = i + 1; j < prices.size(); ++j)
                    EXPECT_GE(Gap(prices[i], prices[j]), kRoomBetweenPrices) << i << " and " << j;
            }
        }
    }
}

TEST_F(Shop, HasNoPageForARowThatBreaksItsTable) {
    // The first three rows hold 0, 1 and 3 numbers where an item and a count are expected. The
    // other three hold two numbers, so they must fail because the page and the item do not fit
    // together.
    const struct {
        int page;
        std::vector<int32_t> commodity;
    } rows[] = {{1, {}}, {1, {2016001}}, {1, {2016001, 1, 1}}, {2, {2014101, 1}}, {3, {2013102, 1}}, {4, {2016001, 1}}};
    for (const auto& [page, commodity] : rows)
        EXPECT_EQ(PageOf({.SHOP_TYPE = page, .COMMODITY = commodity}), EShopPageType::None) << page;
}

} // namespace
} // namespace game
