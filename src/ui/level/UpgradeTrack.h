#pragma once

#include "player/ObjTab.h"

namespace game {

/// Where the player stands on one upgrade track, with its values as the screens show them.
struct UpgradeTrack {
    /// Nothing for a type that is no track.
    static std::optional<UpgradeTrack> Of(EUpgradeLevelType type);
    /// Buys the next step, if the player can.
    static UpgradeRes Upgrade(EUpgradeLevelType type);

    bool IsAffordable() const { return hasNextLevel && enoughGold; }

    int level = 0;
    std::string value;
    std::string gain; ///< What the next step adds.
    double cost = 0;
    bool hasNextLevel = false;
    bool enoughGold = false;
};

} // namespace game
