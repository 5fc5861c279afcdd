#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

/// A text for the channel, which is sent as null when it is absent.
using ChannelText = std::optional<std::string>;

/// One purchase.
struct PayParams {
    ChannelText U8ID;
    ChannelText SDKUserID;
    int32_t Price = 0;
    ChannelText ProductID;
    ChannelText ProductName;
    ChannelText ProductDesc;
    ChannelText Extension;
    ChannelText OrderID;
    ChannelText RoleID;
    ChannelText RoleName;
    int32_t RoleLevel = 0;
    ChannelText Vip;
    ChannelText ServerID;
    ChannelText ServerName;
    int32_t BuyNum = 0;
    int32_t CoinNum = 0;

    /// Left to the channel.
    ChannelText Currency() const { return {}; }
};

/// What the channel is told about the player's role.
struct GameParams {
    int32_t DataType = 0;
    ChannelText RoleID;
    ChannelText RoleName;
    ChannelText RoleLevel;
    int32_t ServerID = 0;
    ChannelText ServerName;
    int32_t MoneyNum = 0;
    ChannelText RoleCreateTime;
    ChannelText RoleLevelUpTime; ///< Not sent.
};

} // namespace game
