/*
 * Spends what the player has by clicking the buttons of the upgrade cards and the shop through
 * Hand. What to buy is decided from the game's own state, not from the screen: costs, levels and
 * item counts are read first, then the click is made, then Expect gets a condition on that same
 * state. Upgrades go through a list of candidate cards that is narrowed to the affordable ones,
 * while shop purchases start from a row of the diamond table.
 */
#include "playtest/bot/Spending.h"

#include "data/Lookups.h"
#include "player/GameSaver.h"
#include "ui/level/UpgradeTrack.h"
#include "ui/shop/ShopItems.h"

namespace playtest {
namespace {

using namespace game;

struct UpgradeCard {
    EUpgradeLevelType track;
    const char* button;

    // Copies the track as it is at the moment of the call, so a level or cost kept from before a
    // purchase is stale afterwards.
    UpgradeTrack Shown() const { return *UpgradeTrack::Of(track); }
};

constexpr UpgradeCard kCrew{EUpgradeLevelType::RobberCount, "upgradeCrewButton"};
constexpr UpgradeCard kSpeed{EUpgradeLevelType::TransportSpeed, "upgradeSpeedButton"};
constexpr UpgradeCard kGold{EUpgradeLevelType::GoldMutil, "upgradeGoldButton"};

std::vector<UpgradeCard> CardsOfInterest(ESpending spending, bool stuck) {
    if (spending != ESpending::GoldTrack)
        return {kCrew, kSpeed, kGold};
    // One card, not a ranking: when stuck, the crew replaces the gold card instead of joining it.
    return {stuck ? kCrew : kGold};
}

std::vector<UpgradeCard> Affordable(std::vector<UpgradeCard> cards) {
    std::erase_if(cards, [](const UpgradeCard& card) { return !card.Shown().IsAffordable(); });
    return cards;
}

void Upgrade(Hand& hand, const UpgradeCard& card) {
    // Must be read before the click, or the condition below would compare the new level with
    // itself.
    const int before = card.Shown().level;
    hand.Click(card.button);
    hand.Expect(
        "the upgrade", [&] { return card.Shown().level > before; }, 2);
}

bool BuyCheapest(Hand& hand, const std::vector<UpgradeCard>& cards) {
    const std::vector<UpgradeCard> affordable = Affordable(cards);
    if (affordable.empty())
        return false;
    // Needs a list that is not empty, hence the return above. On equal costs the earlier card
    // wins: with 30, 20 and 20 for crew, speed and gold, speed is bought.
    Upgrade(hand, std::ranges::min(affordable, {}, [](const UpgradeCard& one) { return one.Shown().cost; }));
    return true;
}

/// A newcomer reads neither the prices nor what the cards do: any card that lights up will do.
bool BuyAny(Hand& hand, const std::vector<UpgradeCard>& cards) {
    const std::vector<UpgradeCard> affordable = Affordable(cards);
    if (affordable.empty())
        return false;
    Upgrade(hand, affordable[hand.Pick(affordable.size())]);
    return true;
}

double Owned(int item) {
    return GameSaver::Instance().Recoder.m_bag.GetItemCount(static_cast<EItemId>(item));
}

/// The first row of the shop that is `wanted`, not owned and within the player's means.
template <class Wanted>
const SHOP_DIAMOND_DATA* FindBargain(Wanted wanted) {
    for (const SHOP_DIAMOND_DATA& row : DICT_SHOP_DIAMOND::Para()) {
        // A price equal to the balance is within reach: 50 diamonds buy a row that costs 50.
        if (wanted(row) && Owned(row.COMMODITY[0]) < 1 && Owned(static_cast<int>(EItemId::Diamond)) >= row.DIAMOND)
            return &row;
    }
    return nullptr;
}

/// Leaves the shop open, with the row selected.
void Buy(Hand& hand, const char* tab, const SHOP_DIAMOND_DATA& row) {
    hand.Click("shopButton");
    hand.Click(tab);
    hand.Click("Item" + std::to_string(row.ID));
    hand.Click("buyButton");
    // FindBargain offers rows of which less than one is owned, so a count of one or more shows
    // that this purchase went through.
    hand.Expect(
        "the purchase", [&] { return Owned(row.COMMODITY[0]) >= 1; }, 2);
}

} // namespace

int BuyUpgrades(Hand& hand, ESpending spending, bool stuck) {
    if (spending == ESpending::Novice)
        return BuyAny(hand, CardsOfInterest(spending, stuck)) ? 1 : 0;
    int bought = 0;
    // Affordability is worked out anew each round, since a purchase changes what the next one can
    // be. `stuck` stays the same throughout, so on the gold track a stuck run spends on the crew
    // until that card is out of reach.
    while (BuyCheapest(hand, CardsOfInterest(spending, stuck)))
        ++bought;
    return bought;
}

void BuyNextCar(Hand& hand) {
    const auto* car = FindBargain([](const SHOP_DIAMOND_DATA& row) { return PageOf(row) == EShopPageType::Car; });
    if (!car)
        return;
    // The click that follows relies on Buy leaving this row selected.
    Buy(hand, "carTab", *car);
    hand.Click("buyButton"); // The same button equips what is owned.
    hand.Click("closeButton");
}

void BuyCarryingBuff(Hand& hand) {
    const auto* buff = FindBargain([](const SHOP_DIAMOND_DATA& row) {
        return PageOf(row) == EShopPageType::Buff && row.COMMODITY[0] == static_cast<int>(EItemId::CarrySpeedItem);
    });
    if (!buff)
        return;
    Buy(hand, "buffTab", *buff);
    hand.Click("closeButton");
}

} // namespace playtest
