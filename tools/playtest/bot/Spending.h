#pragma once

#include "playtest/bot/Hand.h"

/// What the bot does on the between-level screen.
namespace playtest {

enum class ESpending {
    Cheapest,  ///< Whatever upgrade costs least, for as long as there is gold.
    GoldTrack, ///< The gold track alone; the crew only after a run that brought nothing new.
    Novice,    ///< As a first-time player: one upgrade that it can afford, picked at random, and nothing of the shop.
};

/// Returns how many were bought; for the novice one at most. `stuck` tells that the last run added nothing to the
/// level's collection.
int BuyUpgrades(Hand& hand, ESpending spending, bool stuck);

/// Buys the cheapest car that the player lacks, and takes it into use, as soon as the diamonds suffice.
void BuyNextCar(Hand& hand);
/// Buys the carrying buff for the coming run, if the diamonds suffice.
void BuyCarryingBuff(Hand& hand);

} // namespace playtest
