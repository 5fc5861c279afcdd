#pragma once

#include "playtest/bot/Hand.h"
#include "playtest/bot/Sight.h"

namespace playtest {

/// One move while the car drives: taps the fever object, or sends robbers to the most pressing piece, or waits.
void MakeRaidMove(Hand& hand);
/// A first-time player's move, which takes two seconds: a one-second press near the middle of a piece picked at random
/// from those whose outline shows, or a look round when there is none.
void MakeNoviceMove(Hand& hand);
/// Holds the finger on a piece until those launched can lift it, or none is left.
void SendRobbers(Hand& hand, const Sighting& target);

} // namespace playtest
