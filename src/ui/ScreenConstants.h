#pragma once

#include <string>

namespace game {

/// The rows of CONSTANT that the screens read.
enum class EScreenConstant {
    GoldBoost = 9001,
    CarrySpeedBoost = 9002,
    PackPrice = 10001, ///< A format, in `VALUE3`.
    TallySeconds = 11001,
    FreeDiamonds = 12001,
    ShakeAtUpgrade = 13002,
    ShakeAtShop = 13005,
    ShakeAtPurchase = 13006,
    ShakeAtTally = 13007,
};

/// The rows of CONSTANT_TEXT that the screens show.
enum class EScreenText {
    GoldBoost = 2013001,
    CarrySpeedBoost = 2013002,
    CarrySpeed = 5010000,
    Reward = 5010004,
    Bought = 5011001,
    InUse = 5012001,
    UnknownName = 5012003,
    UnknownDescription = 5012004,
};

float ScreenConstant(EScreenConstant id);
std::string ScreenText(EScreenConstant id);
std::string ScreenText(EScreenText id);
/// Vibrates for as many seconds as the row says.
void Vibrate(EScreenConstant id);

} // namespace game
