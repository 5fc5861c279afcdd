#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <functional>

namespace game {

enum class ENetStateType : int32_t {
    None,
    Connecting,
    WaitingLogin,
    Connected,
    DisConnected,
    ConnectServerError,
    ServerIsFull,
    ServerWaitting,
    ReTry,
};

enum class ENetConnectType : int32_t { ConnectTypeStart = 0, MainConnection = 0, ConnectTypeEnd = 1 };
BOOST_DESCRIBE_ENUM(ENetConnectType, MainConnection, ConnectTypeEnd)

enum class ConnectionStatus : int32_t { ConnFailure, ConnSuccess, ReConnSuccess };

/// Hears how each attempt to connect ended, and of a last failure when the retries are used up. Main thread.
using ConnectCallBack = std::function<void(ConnectionStatus)>;

} // namespace game
